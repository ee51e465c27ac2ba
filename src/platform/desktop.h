#pragma once
// Small desktop services: the busy pointer, the clipboard.
#include <QString>

namespace platform {

// The hourglass for the length of a scope; restored also when the scope ends by an exception.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void set_clipboard_text(const QString& text);

} // namespace platform
