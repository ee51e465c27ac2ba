// How long Save Drink keeps the user waiting on the store: one transaction writing the drink row
// and its lines, on generated databases of several sizes. Beside it, its floor: the same
// transaction as bare prepared SQL statements on the same file, opened the same way.
//   save_drink_bench DATABASE...
#include "store_bench.h"

#include <QSqlQuery>
#include <vector>

namespace {

using bench::OpenCopy;

// A drink in the last quarter of the table: at 100,000 drinks its number is past 32,767.
int target_in(int highest) {
    return highest - highest / 4;
}

store::DrinkEdit edit_with_lines(int target, int lines) {
    store::DrinkEdit edit;
    edit.target = target;
    edit.changed = true;
    edit.name = QStringLiteral("Benchmark %1").arg(target);
    edit.directions = QStringLiteral("Shake with ice and strain.");
    edit.comments = QStringLiteral("Measured.");
    for (int k = 1; k <= lines; ++k) {
        edit.quantities[std::size_t(k)] = 0.5 * k;
        edit.units[std::size_t(k)] = QStringLiteral("oz");
        edit.ingredients[std::size_t(k)] = QStringLiteral("Ingredient %1").arg(k);
    }
    return edit;
}

// All 24 lines of a drink overwritten in place. The first save, outside the timing, takes the
// run's backup copy and gives the drink its 24 rows.
void save_overwrite_24(benchmark::State& state, const QString& database) {
    OpenCopy copy(database);
    const store::DrinkEdit edit = edit_with_lines(target_in(copy.store.Highest_Index), 24);
    copy.store.Save_Drink(edit);
    for (auto _ : state)
        benchmark::DoNotOptimize(copy.store.Save_Drink(edit));
    state.counters["drinks"] = copy.store.Highest_Index;
    state.counters["target"] = edit.target;
}

// A drink going from 24 lines to 12 and back: deletes, then appends at the end of the table.
void save_shrink_and_grow(benchmark::State& state, const QString& database) {
    OpenCopy copy(database);
    const int target = target_in(copy.store.Highest_Index);
    const store::DrinkEdit full = edit_with_lines(target, 24);
    const store::DrinkEdit half = edit_with_lines(target, 12);
    copy.store.Save_Drink(full);
    bool shrink = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(copy.store.Save_Drink(shrink ? half : full));
        shrink = !shrink;
    }
    state.counters["drinks"] = copy.store.Highest_Index;
}

// Save and then show the saved drink, as the editor's button does.
void save_and_show(benchmark::State& state, const QString& database) {
    OpenCopy copy(database);
    const store::DrinkEdit edit = edit_with_lines(target_in(copy.store.Highest_Index), 24);
    copy.store.Save_Drink(edit);
    for (auto _ : state)
        copy.store.show_drink(copy.store.Save_Drink(edit));
    state.counters["drinks"] = copy.store.Highest_Index;
}

// The floor of the overwrite: one transaction finding the drink row and its 24 line rows by
// number and updating them, as prepared statements on a connection opened like the store's.
void bare_overwrite_24(benchmark::State& state, const QString& database) {
    const bench::BareCopy bare(database);
    int highest = 0;
    {
        QSqlDatabase db = bare.db();
        QSqlQuery query(db);
        query.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
        query.exec(QStringLiteral("SELECT max(Drink_Index) FROM Rolodex"));
        query.next();
        highest = query.value(0).toInt();
        const int target = target_in(highest);

        QSqlQuery find_drink(db);
        find_drink.prepare(QStringLiteral("SELECT rowid FROM Rolodex WHERE Drink_Index = ?"));
        QSqlQuery write_drink(db);
        write_drink.prepare(QStringLiteral(
            "UPDATE Rolodex SET Drink_Name = ?, Instructions = ?, Tapwright = ? WHERE rowid = ?"));
        QSqlQuery find_lines(db);
        find_lines.prepare(QStringLiteral(
            "SELECT rowid FROM Ingredients WHERE Drink_Index = ? ORDER BY rowid LIMIT 24"));
        QSqlQuery write_line(db);
        write_line.prepare(QStringLiteral(
            "UPDATE Ingredients SET Quantity = ?, Unit = ?, Ingredient = ? WHERE rowid = ?"));
        QSqlQuery add_line(db);
        add_line.prepare(QStringLiteral("INSERT INTO Ingredients (Drink_Index, Quantity, Unit, "
                                        "Ingredient) VALUES (?, ?, ?, ?)"));

        // The drink is given its 24 rows first, as the store's first save does.
        const store::DrinkEdit edit = edit_with_lines(target, 24);
        auto save = [&](bool may_add) {
            db.transaction();
            find_drink.addBindValue(target);
            find_drink.exec();
            find_drink.next();
            const qint64 drink_row = find_drink.value(0).toLongLong();
            write_drink.addBindValue(edit.name);
            write_drink.addBindValue(edit.directions);
            write_drink.addBindValue(edit.comments);
            write_drink.addBindValue(drink_row);
            write_drink.exec();
            find_lines.addBindValue(target);
            find_lines.exec();
            std::vector<qint64> rows;
            while (find_lines.next())
                rows.push_back(find_lines.value(0).toLongLong());
            for (int k = 1; k <= 24; ++k) {
                const std::size_t i = std::size_t(k);
                if (std::size_t(k) <= rows.size()) {
                    write_line.addBindValue(edit.quantities[i]);
                    write_line.addBindValue(edit.units[i]);
                    write_line.addBindValue(edit.ingredients[i]);
                    write_line.addBindValue(rows[i - 1]);
                    write_line.exec();
                } else if (may_add) {
                    add_line.addBindValue(target);
                    add_line.addBindValue(edit.quantities[i]);
                    add_line.addBindValue(edit.units[i]);
                    add_line.addBindValue(edit.ingredients[i]);
                    add_line.exec();
                }
            }
            db.commit();
        };
        save(true);
        for (auto _ : state)
            save(false);
        state.counters["target"] = target;
    }
    state.counters["drinks"] = highest;
}

} // namespace

int main(int argc, char** argv) {
    return bench::run_on_databases(
        argc, argv, "save_drink_bench", [](const QString& database, const std::string& size) {
            const struct {
                const char* name;
                void (*run)(benchmark::State&, const QString&);
            } cases[] = {{"SaveDrink_Overwrite24", save_overwrite_24},
                         {"Floor_Overwrite24", bare_overwrite_24},
                         {"SaveDrink_ShrinkAndGrow", save_shrink_and_grow},
                         {"SaveDrink_AndShow", save_and_show}};
            for (const auto& c : cases) {
                const auto run = c.run;
                benchmark::RegisterBenchmark(
                    (std::string(c.name) + "/" + size).c_str(),
                    [database, run](benchmark::State& s) { run(s, database); })
                    ->Unit(benchmark::kMicrosecond);
            }
        });
}
