#pragma once
// The versions of a drink that the drink kill test's writer saves in turn, shared by the writer
// and the test. Generation 0 is the drink as write_numbered_database writes it; each later one
// has other texts, comments from none to a few pages long, and a different count of lines (none
// to six), so that going from one to the next overwrites, adds and deletes rows.
#include "store/drink_edit.h"

#include <QString>
#include <QStringList>

namespace testing_support {

inline int version_line_count(int drink, int generation) {
    return generation == 0 ? 1 : (drink + 5 * generation) % 7;
}

inline store::DrinkEdit drink_version(int drink, int generation) {
    store::DrinkEdit edit;
    edit.target = drink;
    edit.changed = true;
    const QString tag = QStringLiteral("%1.%2").arg(drink).arg(generation);
    edit.name = QStringLiteral("Drink ") + tag;
    edit.directions = QStringLiteral("Stir ") + tag;
    edit.comments = QString((generation % 3) * 2500, QLatin1Char(char('a' + drink % 26))) +
                    QStringLiteral(" ") + tag;
    for (int k = 1; k <= version_line_count(drink, generation); ++k) {
        const auto at = std::size_t(k);
        edit.quantities[at] = k + (generation % 8) / 8.0;
        edit.units[at] = k % 2 ? QStringLiteral("oz") : QStringLiteral("dash");
        edit.ingredients[at] = QStringLiteral("Ing %1 of ").arg(k) + tag;
    }
    return edit;
}

// A drink as the kill test reads it back: "name|directions|comments|tried|rating", then
// ";quantity|unit|ingredient" for each line in stored order.
inline QString version_text(int drink, int generation) {
    if (generation == 0)
        return QStringLiteral("Drink %1|Stir %1|Say %1|0|<null>;2.000|oz|Gin %1").arg(drink);
    const store::DrinkEdit edit = drink_version(drink, generation);
    QString text = QStringList{edit.name, edit.directions, edit.comments, QStringLiteral("0"),
                               QStringLiteral("<null>")}
                       .join(QLatin1Char('|'));
    for (int k = 1; k <= version_line_count(drink, generation); ++k) {
        const auto at = std::size_t(k);
        text += QLatin1Char(';') + QString::number(edit.quantities[at], 'f', 3) + QLatin1Char('|') +
                edit.units[at] + QLatin1Char('|') + edit.ingredients[at];
    }
    return text;
}

} // namespace testing_support
