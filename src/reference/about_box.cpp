/*
 * Builds the roster window in two stages: the constructor lays out the form, centres it and wires
 * the closing button, and setVisible fills the roster panel whenever the window is asked to show.
 */
#include "reference/about_box.h"

#include "platform/panel3d.h"
#include "platform/window.h"

#include <QPushButton>
#include <QStringList>

namespace reference {

QString team_roster() {
    const QStringList lines{
        QStringLiteral(" Coach: Walt Hadley (The Whistle)"),
        QStringLiteral(" Team Captain: Rita Salazar (Sparkplug)"),
        QStringLiteral(" Team Captain: Gus Pemberton (Two-Fisted)"),
        QStringLiteral(" Center: Lou Tarrant (The Wall)"),
        QStringLiteral(" Left Wing: Nina Castell (Lefty)"),
        QStringLiteral(" Right Wing: Pete Varga (Righty)"),
        QStringLiteral(" Anchorman: Hank Moberly (Steady Eddie)"),
        QStringLiteral(" Jugmaster: Al Ferreira (The Pitcher)"),
        QStringLiteral(" Driver: Sam Kowal (Cruise Control)"),
        QStringLiteral(" The Tester: Mel Ostrander (Iron Gut)"),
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
