#include "reference/about_box.h"

#include "platform/panel3d.h"
#include "platform/window.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>

namespace reference {

QString team_roster() {
    const QStringList lines{
        QCoreApplication::translate("reference", " Coach: Walt Hadley (The Whistle)"),
        QCoreApplication::translate("reference", " Team Captain: Rita Salazar (Sparkplug)"),
        QCoreApplication::translate("reference", " Team Captain: Gus Pemberton (Two-Fisted)"),
        QCoreApplication::translate("reference", " Center: Lou Tarrant (The Wall)"),
        QCoreApplication::translate("reference", " Left Wing: Nina Castell (Lefty)"),
        QCoreApplication::translate("reference", " Right Wing: Pete Varga (Righty)"),
        QCoreApplication::translate("reference", " Anchorman: Hank Moberly (Steady Eddie)"),
        QCoreApplication::translate("reference", " Jugmaster: Al Ferreira (The Pitcher)"),
        QCoreApplication::translate("reference", " Driver: Sam Kowal (Cruise Control)"),
        QCoreApplication::translate("reference", " The Tester: Mel Ostrander (Iron Gut)"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

About_Box::About_Box(QWidget* parent) : QWidget(parent) {
    setup_about_box(this);
    // Qt deletes the window once it has closed, so it must be created with new, and a plain
    // pointer kept to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::Centre_Window(this);
    // Enter presses the marked button, Escape closes, as in a dialog.
    platform::use_dialog_keys(this, Command1);
    connect(Command1, &QAbstractButton::clicked, this, &QWidget::close);
}

void About_Box::setVisible(bool visible) {
    // QWidget::show() arrives here with true. The caption is set before the base call so that the
    // window never appears with its panel unfilled; hiding leaves the caption alone.
    if (visible)
        LRDT->set_caption(team_roster());
    QWidget::setVisible(visible);
}

} // namespace reference
