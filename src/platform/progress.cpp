/*
 * Reports long work through a window-modal QProgressDialog. The caller's loop calls step(), which
 * moves the bar, holds back updates that come too fast and returns false once the user has
 * cancelled.
 */
#include "platform/progress.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <algorithm>

namespace platform {

namespace {

int g_delay = 500;
constexpr qint64 kUpdateMs = 40;

} // namespace

void set_progress_delay(int milliseconds) {
    g_delay = milliseconds;
}

Progress::Progress(QWidget* parent, const QString& title, const QString& label)
    : dialog_(std::make_unique<QProgressDialog>(
          label, QCoreApplication::translate("platform", "Cancel"), 0, 0, parent)) {
    dialog_->setObjectName(QStringLiteral("Progress"));
    dialog_->setWindowTitle(title);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(g_delay);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setValue(0); // the delay counts from here
    clock_.start();
}

Progress::Progress(QWidget* parent, const QString& title, const QString& label, int total)
    : Progress(parent, title, label) {
    // A maximum of 0 would show the busy bar, so an empty job counts as one step.
    dialog_->setMaximum(std::max(total, 1));
}

Progress::~Progress() = default;

bool Progress::step(int done) {
    return step(done, dialog_->maximum());
}

bool Progress::step(int done, int total) {
    if (dialog_->wasCanceled())
        return false;
    // Until the dialog shows, an update costs nothing; the first once it is up lets the window
    // system in at once.
    if (dialog_->isVisible() && done < total && clock_.elapsed() < next_update_)
        return true;
    // next_update_ stays 0 while the dialog is hidden, so the first step after it appears passes
    // the check above; an update at 600 ms then holds back unfinished steps until 640.
    if (dialog_->isVisible())
        next_update_ = clock_.elapsed() + kUpdateMs;
    const int maximum = std::max(total, 1);
    if (dialog_->maximum() != maximum)
        dialog_->setMaximum(maximum);
    dialog_->setValue(std::min(done, maximum));
    // Asked again because setValue() runs events for a modal dialog, and Cancel may be clicked
    // during it.
    return !dialog_->wasCanceled();
}

} // namespace platform
