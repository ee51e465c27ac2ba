// Adding many drinks at once after the last one, and finding the drinks of the file that equal
// given ones.
#include "store/drink_store.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/stored_drinks.h"

#include <QMultiHash>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace store {

namespace {

QVariant text_value(const QString& text, bool null = false) {
    if (null)
        return QVariant(QMetaType::fromType<QString>());
    return text.isNull() ? QStringLiteral("") : text;
}

void prepare(QSqlQuery& query, const QString& sql) {
    if (!query.prepare(sql))
        throw StoreError::engine(query.lastError().text());
}

// A row of every field, bound in the order of the field list.
QString insert_statement(const QString& table, const QStringList& fields) {
    QStringList marks;
    for (qsizetype i = 0; i < fields.size(); ++i)
        marks.append(QStringLiteral("?"));
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, sql_field_list(fields), marks.join(QLatin1String(", ")));
}

void run(QSqlQuery& query) {
    if (!query.exec())
        throw StoreError::engine(query.lastError().text());
}

// Two quantities are the same when they read the same at full precision.
bool same_quantity(double a, double b) {
    return a == b ? std::signbit(a) == std::signbit(b) : (std::isnan(a) && std::isnan(b));
}

std::size_t contents_hash(const QString& name, const std::vector<NewLine>& lines) {
    std::size_t hash = qHash(name);
    for (const NewLine& line : lines) {
        // Equal quantities hash alike: every NaN as one, and zero by its sign.
        const bool nan = std::isnan(line.quantity);
        hash = qHashMulti(hash, nan ? 0.0 : line.quantity, !nan && std::signbit(line.quantity),
                          line.unit, line.ingredient);
    }
    return hash;
}

bool same_contents(const QString& name, const std::vector<NewLine>& lines, const QString& other,
                   const std::vector<NewLine>& other_lines) {
    if (name != other || lines.size() != other_lines.size())
        return false;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const NewLine& a = lines[l];
        const NewLine& b = other_lines[l];
        if (!same_quantity(a.quantity, b.quantity) || a.unit != b.unit ||
            a.ingredient != b.ingredient)
            return false;
    }
    return true;
}

} // namespace

int DrinkStore::append_drinks(const std::vector<NewDrink>& drinks,
                              const std::function<bool(int done)>& keep_going) {
    if (drinks.empty())
        return 0;
    const int first = Highest_Index + 1;
    try {
        DrinkDatabase::Transaction transaction(database_);
        // Thousands of rows: prepared once, bound per row, rather than a record-set update
        // that reads each row back.
        QSqlQuery drink_row(database_.connection());
        prepare(drink_row, insert_statement(kDrinkTable, kDrinkFields));
        QSqlQuery line_row(database_.connection());
        prepare(line_row, insert_statement(kLineTable, kLineFields));
        for (std::size_t k = 0; k < drinks.size(); ++k) {
            if (keep_going && k % 64 == 0 && !keep_going(int(k)))
                return 0; // the transaction rolls back
            const NewDrink& drink = drinks[k];
            const int index = first + int(k);
            drink_row.bindValue(int(DrinkColumn::Index), index);
            const NewDrink::Nulls& nulls = drink.nulls;
            drink_row.bindValue(int(DrinkColumn::Name), text_value(drink.name, nulls.name));
            drink_row.bindValue(int(DrinkColumn::Directions),
                                text_value(drink.directions, nulls.directions));
            drink_row.bindValue(int(DrinkColumn::Comments),
                                text_value(drink.comments, nulls.comments));
            drink_row.bindValue(int(DrinkColumn::Tried), nulls.tried
                                                             ? QVariant(QMetaType::fromType<bool>())
                                                             : QVariant(drink.tried));
            // A drink not tried has no rating, as Save_Tried_Rating stores it; one read back
            // from an export keeps what it had.
            drink_row.bindValue(int(DrinkColumn::Rating),
                                drink.tried || drink.as_stored
                                    ? text_value(drink.rating, nulls.rating)
                                    : QStringLiteral(""));
            run(drink_row);
            const std::size_t line_count =
                std::min(drink.lines.size(), std::size_t(DrinkLines::kMaxLines));
            for (std::size_t l = 0; l < line_count; ++l) {
                const NewLine& line = drink.lines[l];
                line_row.bindValue(int(LineColumn::Drink), index);
                line_row.bindValue(int(LineColumn::Quantity),
                                   line.quantity_null ? QVariant(QMetaType::fromType<double>())
                                                      : QVariant(line.quantity));
                line_row.bindValue(int(LineColumn::Unit), text_value(line.unit, line.unit_null));
                line_row.bindValue(int(LineColumn::Ingredient),
                                   text_value(line.ingredient, line.ingredient_null));
                run(line_row);
            }
        }
        if (keep_going && !keep_going(int(drinks.size())))
            return 0;
        drink_row.finish();
        line_row.finish();
        transaction.commit();
    } catch (const StoreError& error) {
        throw StoreError(StoreError::Kind::WriteFailed, {.path = database_.path()})
            .because_of(error);
    }
    Highest_Index = first + int(drinks.size()) - 1;
    // Windows that weigh every drink (My Bar) read them again, as after a saved drink.
    ++drink_changes_;
    return first;
}

std::vector<int> DrinkStore::equal_drinks(const std::vector<NewDrink>& drinks) {
    // The drinks are hashed, and the file's drinks are weighed in one pass against those
    // hashes; only a drink whose hash matches is compared in full. Nothing of the file's
    // hundred thousand drinks is kept.
    std::vector<int> equal(drinks.size(), 0);
    QMultiHash<std::size_t, std::size_t> by_hash;
    by_hash.reserve(qsizetype(drinks.size()));
    for (std::size_t k = 0; k < drinks.size(); ++k)
        by_hash.insert(contents_hash(drinks[k].name, drinks[k].lines), k);
    if (by_hash.isEmpty())
        return equal;
    // Read as the export reads the file, on statements of their own, so the record sets the
    // main window steps through stay where they are.
    StoredDrinks stored(database_);
    StoredDrink drink;
    std::vector<NewLine> lines;
    while (stored.next(drink)) {
        if (drink.index < 1 || drink.index > Highest_Index)
            continue;
        lines.clear();
        const std::size_t kept = std::min(drink.lines.size(), std::size_t(DrinkLines::kMaxLines));
        for (std::size_t l = 0; l < kept; ++l) {
            StoredLine& line = drink.lines[l];
            lines.push_back({line.quantity, std::move(line.unit), std::move(line.ingredient)});
        }
        const std::size_t hash = contents_hash(drink.name, lines);
        for (auto it = by_hash.constFind(hash); it != by_hash.cend() && it.key() == hash; ++it) {
            const NewDrink& other = drinks[it.value()];
            // The drinks come in number order: a later equal drink takes the place.
            if (same_contents(drink.name, lines, other.name, other.lines))
                equal[it.value()] = drink.index;
        }
    }
    return equal;
}

} // namespace store
