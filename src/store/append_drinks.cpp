// Adding many drinks at once after the last one, and reading every drink's name and lines.
#include "store/drink_store.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/stored_drinks.h"

#include <QSqlError>
#include <QSqlQuery>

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
    return first;
}

std::vector<NewDrink> DrinkStore::drink_contents() {
    // Read as the export reads the file, on statements of their own, so the record sets the
    // main window steps through stay where they are.
    std::vector<NewDrink> contents(std::size_t(std::max(Highest_Index, 0)));
    StoredDrinks drinks(database_);
    StoredDrink drink;
    while (drinks.next(drink)) {
        if (drink.index < 1 || drink.index > int(contents.size()))
            continue;
        NewDrink& slot = contents[std::size_t(drink.index - 1)];
        slot.name = std::move(drink.name);
        const std::size_t kept = std::min(drink.lines.size(), std::size_t(DrinkLines::kMaxLines));
        slot.lines.reserve(kept);
        for (std::size_t l = 0; l < kept; ++l) {
            StoredLine& line = drink.lines[l];
            slot.lines.push_back({line.quantity, std::move(line.unit), std::move(line.ingredient)});
        }
    }
    return contents;
}

} // namespace store
