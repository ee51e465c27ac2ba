/*
 * Lays out a window with an introduction across the top, a panel for ideas below it and a column
 * of three buttons at the right. setup_when_to_say makes all five widgets as children of the
 * window and leaves pointers to them in the form's public fields, through which other code can
 * reach them.
 */
#include "forms/when_to_say_form.h"

#include "forms/placing.h"
#include "forms/reference_fonts.h"
#include "platform/command3d.h"
#include "platform/fonts.h"
#include "platform/panel3d.h"

namespace forms {

namespace {

// Only marked for translation here; the tr() call in setup_when_to_say looks it up under the same
// context.
const char* const kIntroduction = QT_TRANSLATE_NOOP(
    "WhenToSayForm",
    "Okay, time for Tapwright Tobi to get serious for a minute. Partying with your friends "
    "and trying new drinks is lots of fun, but irresponsible and excessive drinking is just "
    "plain stupid. Take a good look at the BAC% chart before you start pouring: you can be "
    "legally drunk long before you feel it. Think before you act, know your limits, look out "
    "for your friends, and whatever else you do tonight, never, ever drink and drive.");

} // namespace

void WhenToSayForm::setup_when_to_say(QWidget* window) {
    window->setObjectName(QStringLiteral("When_To_Say"));
    window->setWindowTitle(tr("When to Say When"));
    window->setFont(reference_window_font());
    make_sizable_window(window, kWhenToSayClientWidth, kWhenToSayClientHeight);

    const QFont button_font = platform::design_font(QStringLiteral("MS Sans Serif"), 7.8, true);

    SSPanel1 =
        placed(new platform::Panel3D(window), QStringLiteral("SSPanel1"), 60, 60, 7392, 1152);
    SSPanel1->set_caption(tr(kIntroduction));

    // Only its place and alignment are set here; the text is left to the code that uses the form.
    Ideas = placed(new platform::Panel3D(window), QStringLiteral("Ideas"), 60, 1260, 6132, 2892);
    // A numbered list reads from its top-left corner.
    Ideas->set_alignment(Qt::AlignLeft | Qt::AlignTop);

    // The buttons stand 960 apart, at 1320, 2280 and 3240, which leaves 108 between them.
    BAC_Chart = placed(new platform::Command3D(tr("BAC%"), QString(), window),
                       QStringLiteral("BAC_Chart"), 6420, 1320, 912, 852);
    Print_Drink = placed(new platform::Command3D(tr("Print"), QString(), window),
                         QStringLiteral("Print_Drink"), 6420, 2280, 912, 852);
    Cancel_Button =
        placed(new platform::Command3D(tr("Close"), QStringLiteral(":/icons/close.svg"), window),
               QStringLiteral("Cancel_Button"), 6420, 3240, 912, 852);
    for (platform::Command3D* button : {BAC_Chart, Print_Drink, Cancel_Button})
        button->setFont(button_font);
}

} // namespace forms
