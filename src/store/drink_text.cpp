#include "store/drink_text.h"

#include "quantities/conversion.h"
#include "quantities/formatting.h"
#include "quantities/servings.h"

namespace store {

bool is_hidden_line(const QString& unit) {
    static const QString hidden = QString::fromUtf8(quantities::kHiddenUnit.data(),
                                                    qsizetype(quantities::kHiddenUnit.size()));
    return unit == hidden;
}

QString listed_line(double quantity, const QString& unit, const QString& ingredient,
                    double servings, quantities::UnitSystem system) {
    // A line with neither amount nor unit ("Ice") lists its ingredient alone: "0 Ice" in
    // Metric and a blank before it in English read as an amount the recipe never gave.
    if (quantity == 0 && unit.trimmed().isEmpty())
        return ingredient;
    double amount = quantity * servings;
    std::string unit_word = unit.trimmed().toStdString();
    quantities::Convert_Quantity(amount, unit_word, system);
    QString text = QString::fromStdString(quantities::Format_Quantity(amount, system));
    text += QLatin1Char(' ');
    if (!unit_word.empty())
        text += QString::fromStdString(unit_word) + QLatin1Char(' ');
    text += ingredient;
    return text;
}

QString copy_text(const ShownText& shown) {
    QString text = shown.name + kLineEnd;
    if (quantities::serving_count(shown.servings.toStdString()) > 1)
        text += QStringLiteral("makes ") + shown.servings + QStringLiteral(" servings") + kLineEnd;
    text += shown.ingredients + kLineEnd;
    // The box gives the directions back as they were stored; the recipe's lines all end alike.
    QString directions = shown.directions;
    // CR LF must shrink to LF first; otherwise its CR and LF would each become a line end, and one
    // break would turn into two.
    directions.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    directions.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    directions.replace(QLatin1Char('\n'), kLineEnd);
    text += directions + kLineEnd;
    return text;
}

} // namespace store
