#pragma once
// A drink as the main window puts it into words: one ingredient line as the ingredient panel
// lists it, and the whole drink as Copy puts it on the clipboard. The panel, Copy and the
// exports all build their text here, so the three never drift apart.
#include "quantities/units.h"

#include <QString>

namespace store {

// How the program's texts end a line: the stored directions, Copy's text and the exports.
inline const QString kLineEnd = QStringLiteral("\r\n");

// Lines with the hidden unit ("Cat") are kept in the file but never listed.
bool is_hidden_line(const QString& unit);

// One line for `servings` servings in the unit system: the amount converted and formatted, the
// unit word when there is one, and the ingredient ("4 Oz Gin"); a line with no quantity and
// no unit lists only its ingredient.
QString listed_line(double quantity, const QString& unit, const QString& ingredient,
                    double servings, quantities::UnitSystem system);

// The texts Copy reads from the main window.
struct ShownText {
    QString name;        // the drink name panel
    QString servings;    // the Number_People box
    QString ingredients; // the ingredient panel: lines joined by CR LF
    QString directions;  // the directions box
};

// The name, a "makes N servings" line for more than one serving, the ingredient lines and the
// directions, each ended by CR LF.
QString copy_text(const ShownText& shown);

} // namespace store
