/*
 * Builds the fixed texts as plain strings and passes them to the platform's dialog service as the
 * body of a message box. Each text function only returns its string, and a separate show function
 * adds the title, the icon and the parent window, so a text can be had without opening anything.
 * Translation happens on every call, so the wording follows the translators installed at that
 * moment. Nothing is kept between calls. Lines are parted by carriage returns, and tabs part or
 * indent what stands on a line.
 */
#include "reference/messages.h"

#include "platform/dialogs.h"
#include "platform/publisher.h"

#include <QCoreApplication>
#include <QStringList>

namespace reference {

namespace {

// Only a carriage return, with no line feed: code that splits these texts on '\n' would see a
// single line.
const QChar kLineBreak = QLatin1Char('\r');
const QChar kTab = QLatin1Char('\t');

// The adjacent literals join into one source string, which is also the key for finding the
// translation. Changing a single word here makes existing translations miss, and Qt then shows the
// source text.
QString about_program() {
    return QCoreApplication::translate(
        "reference",
        "Welcome to Tapwright Tobi's Drink Guide: real recipes for real people. No fancy bar "
        "tricks, no ingredients you need a passport to buy, and no directions that read like a "
        "chemistry exam. Every drink in here is written the way you would explain it to a friend "
        "across the counter: what goes in, how much of it, and what to do with it. Scale a "
        "recipe for a crowd, switch between ounces and millilitres, mark the drinks you have "
        "tried and rate them, and find something new to make with whatever is left in the "
        "cupboard. Tobi has only two rules. First, never waste a drink: if you made it, finish "
        "it, and if you cannot finish it, you made too many. Second, when you start losing the "
        "feeling in your face, your fingers or your sense of humour, stop drinking. That is not "
        "a suggestion, that is the law of Tobi. Pour carefully, laugh often, and remember that "
        "the best bartender in the room is the one who knows when to close the bar. Cheers!");
}

QString legal() {
    return QCoreApplication::translate(
        "reference",
        "Quillfen accepts no liability for the misuse of this program or for any damages arising "
        "from its use. This is entertainment software and should be viewed as such. Please use it, "
        "and everything you pour, responsibly.");
}

// One cell of the measures table; the translation may write its numbers the language's way.
QString cell(const char* text) {
    // The text arrives in a variable, so the translation tools cannot collect it from this call.
    // Each caller therefore wraps its literal in QT_TRANSLATE_NOOP, whose context must be the same
    // "reference" as here or the lookup fails.
    return QCoreApplication::translate("reference", text);
}

} // namespace

// Builds the table in two joins, cells into a line and then lines into the text. The shot row, for
// example, becomes "1 Shot", a tab, "= 1.5 oz", a tab, "= 44 ml".
QString measures_text() {
    // Rows hold from one to four cells, and a row of one cell gets no tab. The array is rebuilt on
    // each call; making it static would freeze the language of the first call. Metric amounts are
    // rounded: 1.5 oz at 29.6 ml is 44.4, shown as 44.
    const QStringList lines[] = {
        {cell(QT_TRANSLATE_NOOP("reference", "1 Dash")),
         cell(QT_TRANSLATE_NOOP("reference", "= 1/32 oz"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 Tsp")),
         cell(QT_TRANSLATE_NOOP("reference", "= 1/8 oz"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 Tbsp")),
         cell(QT_TRANSLATE_NOOP("reference", "= 1/4 oz"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 Wine Glass = 4 oz"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 cup")),
         cell(QT_TRANSLATE_NOOP("reference", "= 8 oz"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 oz")),
         cell(QT_TRANSLATE_NOOP("reference", "= 29.6 ml"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 Shot")),
         cell(QT_TRANSLATE_NOOP("reference", "= 1.5 oz")),
         cell(QT_TRANSLATE_NOOP("reference", "= 44 ml"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 pt")),
         cell(QT_TRANSLATE_NOOP("reference", "= 16 oz")),
         cell(QT_TRANSLATE_NOOP("reference", "= .5 qt"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 qt")),
         cell(QT_TRANSLATE_NOOP("reference", "= .95 l")),
         cell(QT_TRANSLATE_NOOP("reference", "= 32 oz"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 gal")),
         cell(QT_TRANSLATE_NOOP("reference", "= 3.8 l")),
         cell(QT_TRANSLATE_NOOP("reference", "= 128 oz"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 ml")),
         cell(QT_TRANSLATE_NOOP("reference", "= .034 oz"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 l")),
         cell(QT_TRANSLATE_NOOP("reference", "= 33.8 oz")),
         cell(QT_TRANSLATE_NOOP("reference", "= 1.06 qt")),
         cell(QT_TRANSLATE_NOOP("reference", "= .26 gal"))},
        {cell(QT_TRANSLATE_NOOP("reference", "1 Fifth")),
         cell(QT_TRANSLATE_NOOP("reference", "= 4/5 qt")),
         cell(QT_TRANSLATE_NOOP("reference", "= 1/5 gal")),
         cell(QT_TRANSLATE_NOOP("reference", "= 25.6 oz"))},
    };
    QStringList joined;
    for (const QStringList& cells : lines)
        joined << cells.join(kTab);
    // Joining puts separators only between items, so the text does not end in a line break.
    return joined.join(kLineBreak);
}

QString about_program_text() {
    return about_program();
}

// Collects the message line by line. A leading tab indents the publisher's details under the
// sentence that introduces them, and an empty QString becomes a blank line between sections.
QString contact_text() {
    QStringList lines;
    // The name is filled in after translation, so a translation can place %1 wherever its grammar
    // needs it.
    lines << QCoreApplication::translate("reference", "The best way to reach %1 is via email at:")
                 .arg(platform::publisher::kName)
          << kTab + platform::publisher::kEmail << QString()
          << QCoreApplication::translate("reference", "or send regular mail to:");
    // Each postal line gets its own indented line, so an address with more or fewer lines needs no
    // change here.
    for (const QString& line : platform::publisher::kPostalAddress)
        lines << kTab + line;
    lines << QString()
          << QCoreApplication::translate("reference", "Also, check out our World Wide Web site at:")
          << kTab + platform::publisher::kWebSite;
    return lines.join(kLineBreak);
}

QString legal_text() {
    return legal();
}

void show_measures(QWidget* parent) {
    platform::dialogs().inform(
        parent, QCoreApplication::translate("reference", "Measures & Conversions..."),
        measures_text(), platform::MessageIcon::Information);
}

void show_about_program(QWidget* parent) {
    platform::dialogs().inform(parent,
                               QCoreApplication::translate("reference", "About Tapwright Tobi..."),
                               about_program_text(), platform::MessageIcon::Information);
}

// Shown without an icon, unlike the other three boxes.
void show_how_to_reach(QWidget* parent) {
    platform::dialogs().inform(parent,
                               QCoreApplication::translate("reference", "How to Reach Us..."),
                               contact_text(), platform::MessageIcon::None);
}

void show_legal(QWidget* parent) {
    // Meant to hold up the whole system until read; an X11 desktop has no such box, so it
    // holds up this program (every box here is application-modal).
    platform::dialogs().inform(parent,
                               QCoreApplication::translate("reference", "The Legal Stuff..."),
                               legal_text(), platform::MessageIcon::Warning);
}

} // namespace reference
