#pragma once
// The forms keep the font names they were designed with; this maps them onto fonts that a Linux
// desktop has (Arial -> Liberation Sans, Courier New -> Liberation Mono, Century Schoolbook ->
// C059, MS Sans Serif -> a close sans, Wingdings -> DejaVu Sans for the symbols we draw ourselves).
#include <QFont>
#include <QString>
#include <thread>

namespace platform {

QString mapped_family(const QString& design_family);
QFont design_font(const QString& design_family, double points, bool bold = false,
                  bool italic = false);

// Reads the system's font configuration and font list on a thread of its own, made before the
// application object so that the work runs while the window system connection is set up; the
// first text laid out then finds it done. wait() (or the destructor) joins the thread.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void wait();

private:
    std::thread thread_;
};

} // namespace platform
