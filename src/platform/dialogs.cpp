#include "platform/dialogs.h"

#include "platform/line_breaks.h"
#include "platform/pictures.h"
#include "platform/program_info.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>

namespace platform {

namespace {

constexpr int kIconSide = 32;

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

// The style's own message icons are pixmaps of one density, blurred on a high-density
// screen; the program draws its own from SVG at the screen's density. The name is what a screen
// reader says of the icon.
struct IconLook {
    QString picture;
    QString name;
};

IconLook icon_look(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information:
        return {QStringLiteral(":/icons/information.svg"),
                QCoreApplication::translate("platform", "Information")};
    case QMessageBox::Question:
        return {QStringLiteral(":/icons/question.svg"),
                QCoreApplication::translate("platform", "Question")};
    case QMessageBox::Warning:
        return {QStringLiteral(":/icons/warning.svg"),
                QCoreApplication::translate("platform", "Warning")};
    case QMessageBox::Critical:
        return {QStringLiteral(":/icons/critical.svg"),
                QCoreApplication::translate("platform", "Error")};
    case QMessageBox::NoIcon:
        break;
    }
    return {};
}

QMessageBox::Icon icon_kind(QStyle::StandardPixmap which) {
    switch (which) {
    case QStyle::SP_MessageBoxInformation:
        return QMessageBox::Information;
    case QStyle::SP_MessageBoxQuestion:
        return QMessageBox::Question;
    case QStyle::SP_MessageBoxWarning:
        return QMessageBox::Warning;
    case QStyle::SP_MessageBoxCritical:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

// The application's style, but with the program's message icons: a message box takes its icon
// from its style's standardIcon(), so a box given this style shows ours and keeps its kind.
// Only the boxes use it; their buttons and labels keep the application's style.
class MessageIconStyle final : public QProxyStyle {
public:
    explicit MessageIconStyle(const QString& key) : QProxyStyle(key), key_(key) {}

    const QString& key() const { return key_; }

    // The size our pictures are drawn for; a box takes its icon's picture at this size.
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_MessageBoxIconSize)
            return kIconSide;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        const IconLook look = icon_look(icon_kind(which));
        if (look.picture.isEmpty())
            return QProxyStyle::standardIcon(which, option, widget);
        return svg_icon(look.picture, {kIconSide});
    }

private:
    QString key_;
};

// One for the application's style of the moment, owned by the application: a widget does not
// own the style it is given, so the style outlives every box.
QStyle* message_icon_style() {
    static QPointer<MessageIconStyle> style;
    const QString key = QApplication::style()->name();
    if (!style || style->key() != key) {
        style = new MessageIconStyle(key);
        style->setParent(qApp);
    }
    return style;
}

std::unique_ptr<QMessageBox> made_box(QMessageBox::Icon icon, const QString& title,
                                      const QString& text, QMessageBox::StandardButtons buttons,
                                      QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, with_line_feeds(text),
                                             buttons, parent);
    box->setStyle(message_icon_style());
    box->setIcon(icon);
    box->setTextFormat(Qt::PlainText);
    if (title.isEmpty()) {
        // Qt fills an empty title bar with the application name, the executable's. The program's
        // title stands there instead; made the display name, X11 would add it to every other
        // window's title as well. A screen reader still names the box by its text.
        box->setWindowTitle(program_title());
        box->setAccessibleName(with_line_feeds(text));
    }
    // The icon is a picture without a text of its own; a screen reader says what kind it is.
    // QMessageBox has no call that names its icon or hands out the label showing it, so that
    // label is found as the one of the box's labels that holds a picture.
    const QString icon_name = icon_look(icon).name;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull())
            label->setAccessibleName(icon_name);
    }
    return box;
}

// exec() makes the boxes application-modal, the nearest X11 has to system-modal.
class MessageBoxDialogs final : public Dialogs {
public:
    bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) override {
        return question_box(parent, title, text)->exec() == QMessageBox::Yes;
    }

    void inform(QWidget* parent, const QString& title, const QString& text,
                MessageIcon icon) override {
        message_box(parent, title, text, icon)->exec();
    }

    void beep() override { QApplication::beep(); }

    QString ask_save_file(QWidget* parent, const QString& title, const QString& suggested,
                          const QString& filter) override {
        const QFileInfo start(suggested);
        QFileDialog dialog(parent, title, start.absolutePath(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without its type gets the one of the suggestion, as the filter shows.
        dialog.setDefaultSuffix(start.suffix());
        dialog.selectFile(start.fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    QString ask_open_file(QWidget* parent, const QString& title, const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    }
};

std::unique_ptr<Dialogs>& installed() {
    static std::unique_ptr<Dialogs> current;
    return current;
}

} // namespace

std::unique_ptr<QMessageBox> question_box(QWidget* parent, const QString& title,
                                          const QString& text) {
    auto box =
        made_box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    return box;
}

std::unique_ptr<QMessageBox> message_box(QWidget* parent, const QString& title, const QString& text,
                                         MessageIcon icon) {
    return made_box(box_icon(icon), title, text, QMessageBox::Ok, parent);
}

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
