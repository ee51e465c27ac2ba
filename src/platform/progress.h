#pragma once
// Long work in steps, with a progress dialog that shows itself once the work has run about half
// a second and lets the user cancel it. The dialog is window-modal, so while it is up each step
// lets the window system in (and the Cancel button be clicked).
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace platform {

class Progress {
public:
    Progress(QWidget* parent, const QString& label, int total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // False once the user has cancelled.
    bool step(int done);

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

// How long work runs before its dialog shows, in milliseconds; 500 unless changed (a test
// that cancels sets 0).
void set_progress_delay(int milliseconds);

} // namespace platform
