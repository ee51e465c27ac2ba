#pragma once
// Long work in steps, with a progress dialog that shows itself once the work has run about half
// a second and lets the user cancel it. The dialog is window-modal, so while it is up a step
// lets the window system in (and the Cancel button be clicked); as that runs the event loop, a
// shown dialog is brought up to date a few times a second, and at the last step.
#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;
class QWidget;

namespace platform {

class Progress {
public:
    // The total not known yet: the bar shows the work as busy until a step tells it.
    Progress(QWidget* parent, const QString& title, const QString& label);
    Progress(QWidget* parent, const QString& title, const QString& label, int total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // False once the user has cancelled.
    bool step(int done);
    bool step(int done, int total);

private:
    std::unique_ptr<QProgressDialog> dialog_;
    QElapsedTimer clock_;
    qint64 next_update_ = 0;
};

// How long work runs before its dialog shows, in milliseconds; 500 unless changed (a test
// that cancels sets 0).
void set_progress_delay(int milliseconds);

} // namespace platform
