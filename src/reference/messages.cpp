/*
 * Supplies the text of four fixed message boxes and shows each through the shared dialogs object.
 * The text functions only build or return strings, while the show functions pair a text with its
 * title and icon. Texts of several lines are collected as a list first and joined at the end, so
 * no line carries a trailing break.
 */
#include "reference/messages.h"

#include "platform/dialogs.h"
#include "platform/publisher.h"

#include <QStringList>

namespace reference {

namespace {

// Separates the lines of the built texts; the last line gets none, because join puts it only
// between entries.
const QChar kLineBreak = QLatin1Char('\r');
const QChar kTab = QLatin1Char('\t');

// Adjacent literals are joined with nothing between them, so each piece except the last must end
// in its own space or two words would run together. The text holds no line breaks.
const QString kAboutProgram = QStringLiteral(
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

const QString kLegal = QStringLiteral(
    "Quillfen accepts no liability for the misuse of this program or for any damages arising "
    "from its use. This is entertainment software and should be viewed as such. Please use it, "
    "and everything you pour, responsibly.");

} // namespace

QString measures_text() {
    // Each inner list is one line and each string in it one cell. The wine glass line is a single
    // cell, so it gets no tab. These figures are display text only: conversion works from the
    // factors in units.cpp, 29.5 ml to the ounce against the 29.6 shown here, and editing one does
    // not change the other.
    const QStringList lines[] = {
        {QStringLiteral("1 Dash"), QStringLiteral("= 1/32 oz")},
        {QStringLiteral("1 Tsp"), QStringLiteral("= 1/8 oz")},
        {QStringLiteral("1 Tbsp"), QStringLiteral("= 1/4 oz")},
        {QStringLiteral("1 Wine Glass = 4 oz")},
        {QStringLiteral("1 cup"), QStringLiteral("= 8 oz")},
        {QStringLiteral("1 oz"), QStringLiteral("= 29.6 ml")},
        {QStringLiteral("1 Shot"), QStringLiteral("= 1.5 oz"), QStringLiteral("= 44 ml")},
        {QStringLiteral("1 pt"), QStringLiteral("= 16 oz"), QStringLiteral("= .5 qt")},
        {QStringLiteral("1 qt"), QStringLiteral("= .95 l"), QStringLiteral("= 32 oz")},
        {QStringLiteral("1 gal"), QStringLiteral("= 3.8 l"), QStringLiteral("= 128 oz")},
        {QStringLiteral("1 ml"), QStringLiteral("= .034 oz")},
        {QStringLiteral("1 l"), QStringLiteral("= 33.8 oz"), QStringLiteral("= 1.06 qt"),
         QStringLiteral("= .26 gal")},
        {QStringLiteral("1 Fifth"), QStringLiteral("= 4/5 qt"), QStringLiteral("= 1/5 gal"),
         QStringLiteral("= 25.6 oz")},
    };
    QStringList joined;
    // Cells are joined first and lines second: the shot line becomes "1 Shot", tab, "= 1.5 oz",
    // tab, "= 44 ml", and only then is set apart from its neighbours by a line break.
    for (const QStringList& cells : lines)
        joined << cells.join(kTab);
    return joined.join(kLineBreak);
}

QString about_program_text() {
    return kAboutProgram;
}

QString contact_text() {
    QStringList lines;
    // The + binds tighter than <<, so the tab and the address become one entry, an indented line.
    // The empty QString is an entry of its own: joined, it leaves two breaks in a row, which shows
    // as a blank line.
    lines << QStringLiteral("The best way to reach Quillfen is via email at:")
          << kTab + platform::publisher::kEmail << QString()
          << QStringLiteral("or send regular mail to:");
    // One indented line is added per entry of the postal address, so a longer or shorter address
    // needs no change here.
    for (const QString& line : platform::publisher::kPostalAddress)
        lines << kTab + line;
    lines << QString() << QStringLiteral("Also, check out our World Wide Web site at:")
          << kTab + platform::publisher::kWebSite;
    return lines.join(kLineBreak);
}

QString legal_text() {
    return kLegal;
}

void show_measures(QWidget* parent) {
    platform::dialogs().inform(parent, QStringLiteral("Measures & Conversions..."), measures_text(),
                               platform::MessageIcon::Information);
}

void show_about_program(QWidget* parent) {
    platform::dialogs().inform(parent, QStringLiteral("About Tapwright Tobi..."),
                               about_program_text(), platform::MessageIcon::Information);
}

// Unlike the other three boxes, this one is shown without an icon.
void show_how_to_reach(QWidget* parent) {
    platform::dialogs().inform(parent, QStringLiteral("How to Reach Us..."), contact_text(),
                               platform::MessageIcon::None);
}

void show_legal(QWidget* parent) {
    // Meant to hold up the whole system until read; an X11 desktop has no such box, so it
    // holds up this program (every box here is application-modal).
    platform::dialogs().inform(parent, QStringLiteral("The Legal Stuff..."), legal_text(),
                               platform::MessageIcon::Warning);
}

} // namespace reference
