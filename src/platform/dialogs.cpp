#include "platform/dialogs.h"

#include "platform/line_breaks.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::Icon box_icon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// exec() makes the boxes application-modal, the nearest X11 has to system-modal.
class MessageBoxDialogs final : public Dialogs {
public:
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox box(QMessageBox::Question, title, with_line_feeds(text),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    void inform(QWidget* parent, const QString& title, const QString& text,
                MessageIcon icon) override {
        QMessageBox box(box_icon(icon), title, with_line_feeds(text), QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    void beep() override { QApplication::beep(); }

    QString ask_save_file(QWidget* parent, const QString& title, const QString& suggested,
                          const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, title, suggested, filter);
    }
};

std::unique_ptr<Dialogs>& installed() {
    static std::unique_ptr<Dialogs> current;
    return current;
}

} // namespace

Dialogs& dialogs() {
    auto& current = installed();
    if (!current)
        current = std::make_unique<MessageBoxDialogs>();
    return *current;
}

void install_dialogs(std::unique_ptr<Dialogs> replacement) {
    installed() = std::move(replacement);
}

} // namespace platform
