#include "platform/progress.h"

#include "platform/program_info.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace platform {

namespace {

int g_delay = 500;

} // namespace

void set_progress_delay(int milliseconds) {
    g_delay = milliseconds;
}

Progress::Progress(QWidget* parent, const QString& label, int total)
    : dialog_(std::make_unique<QProgressDialog>(label,
                                                QCoreApplication::translate("platform", "Cancel"),
                                                0, std::max(total, 1), parent)) {
    dialog_->setObjectName(QStringLiteral("Progress"));
    dialog_->setWindowTitle(program_title());
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(g_delay);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setValue(0);
}

Progress::~Progress() = default;

bool Progress::step(int done) {
    if (dialog_->wasCanceled())
        return false;
    dialog_->setValue(std::min(done, dialog_->maximum()));
    return !dialog_->wasCanceled();
}

} // namespace platform
