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

// Reads the system's font configuration on a thread of its own, made before the application
// object so that the work runs while the window system connection is set up; list_fonts(),
// once the application object exists, has Qt's font database read the font list on the side
// too. The first text laid out then finds both done. wait() (or the destructor) joins.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Qt's font database locks itself, so the thread and the windows can reach it at once.
    void list_fonts();
    void wait();

private:
    void run_aside(void (*work)());

    std::thread thread_;
};

} // namespace platform
