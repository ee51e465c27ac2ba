/*
 * Fills the responsible-drinking window and connects its buttons. The numbered ideas are assembled
 * into one caption while the window is being constructed, so they keep the language in force at
 * that time. Printing and closing are handled by the window itself, while the chart request is
 * passed on as a signal.
 */
#include "reference/when_to_say.h"

#include "platform/command3d.h"
#include "platform/panel3d.h"
#include "platform/window.h"
#include "printing/window_print.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>

namespace reference {

namespace {

// Initialised with untranslated literals that are only marked for the translation tools;
// ideas_text looks them up later, when a translator can be in place. Position decides the printed
// number. The size must match the entries: a larger one would leave null pointers at the end.
const std::array<const char*, 6> kIdeas{
    QT_TRANSLATE_NOOP(
        "reference",
        "Keep cab fare tucked away by your front door, so that a ride home is paid for before "
        "the night even starts."),
    QT_TRANSLATE_NOOP(
        "reference",
        "Make a deal with the people you live with: one phone call for a ride home brings no "
        "argument, no lecture and no punishment, no matter the hour. A late-night ride home from "
        "a bar beats a ride to the hospital, for everybody involved, every time."),
    QT_TRANSLATE_NOOP(
        "reference",
        "Call the emergency number, explain where you are, and ask them what to do next."),
    QT_TRANSLATE_NOOP(
        "reference",
        "Carry the phone numbers of a few good friends in your wallet, so that somebody can always "
        "come and get you home."),
    QT_TRANSLATE_NOOP(
        "reference",
        "Ask the bartender. Bartenders see it every night of the week; they will know who to "
        "call, where the cabs are, and what to do."),
    QT_TRANSLATE_NOOP(
        "reference",
        "If you must sit in your car, do not start it, and keep the keys out of the ignition. "
        "Sitting behind the wheel with the keys in the ignition counts as operating the vehicle, "
        "even though the car never moves an inch."),
};

} // namespace

QString ideas_text() {
    QString text = QCoreApplication::translate("reference", "Ideas to avoid bad situations:");
    // Numbers start at 1, so the first pass adds a carriage return, two blanks and "1. ". The
    // number is filled in before the idea is appended, so a percent sign in an idea is not taken
    // for a placeholder.
    for (std::size_t i = 0; i < kIdeas.size(); ++i)
        text += QStringLiteral("\r  %1. ").arg(i + 1) +
                QCoreApplication::translate("reference", kIdeas[i]);
    return text;
}

When_To_Say::When_To_Say(QWidget* parent) : QWidget(parent) {
    // Must come first, since the lines below use the controls it sets up.
    setup_when_to_say(this);
    // Closing destroys the window, so it has to be created with new, and a pointer kept elsewhere
    // must cope with its going away.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::Centre_Window(this);
    Ideas->set_caption(ideas_text());

    // Signal to signal: the click is passed on without a slot of this class.
    connect(BAC_Chart, &QAbstractButton::clicked, this, &When_To_Say::chart_requested);
    connect(Print_Drink, &QAbstractButton::clicked, this, &When_To_Say::print_window);
    connect(Cancel_Button, &QAbstractButton::clicked, this, &QWidget::close);
}

void When_To_Say::print_window() {
    printing::print_window(*this);
}

} // namespace reference
