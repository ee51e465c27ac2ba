// How long Save Drink keeps the user waiting on the store: one transaction writing the drink row
// and its lines, on generated databases of several sizes. Beside it, its floor: the same
// transaction as bare prepared statements on SQLite's C API on a copy of the same file, opened
// the same way, with the ratio and its target of 2 at the end.
//   save_drink_bench DATABASE...
#include "store_bench.h"

#include <sqlite3.h>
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
// number and updating them, as prepared statements on SQLite's C API on a copy of the file held
// in exclusive mode, as the store holds its file.
void bare_overwrite_24(benchmark::State& state, const QString& database) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.ROL"));
    QFile::copy(database, path);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    const auto prepared = [db](const char* sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        return s;
    };
    sqlite3_stmt* highest_query = prepared("SELECT max(Drink_Index) FROM Rolodex");
    sqlite3_step(highest_query);
    const int highest = sqlite3_column_int(highest_query, 0);
    sqlite3_finalize(highest_query);
    const int target = target_in(highest);
    sqlite3_stmt* begin = prepared("BEGIN");
    sqlite3_stmt* commit = prepared("COMMIT");
    sqlite3_stmt* find_drink = prepared("SELECT rowid FROM Rolodex WHERE Drink_Index = ?");
    sqlite3_stmt* write_drink = prepared(
        "UPDATE Rolodex SET Drink_Name = ?, Instructions = ?, Tapwright = ? WHERE rowid = ?");
    sqlite3_stmt* find_lines =
        prepared("SELECT rowid FROM Ingredients WHERE Drink_Index = ? ORDER BY rowid LIMIT 24");
    sqlite3_stmt* write_line =
        prepared("UPDATE Ingredients SET Quantity = ?, Unit = ?, Ingredient = ? WHERE rowid = ?");
    sqlite3_stmt* add_line = prepared(
        "INSERT INTO Ingredients (Drink_Index, Quantity, Unit, Ingredient) VALUES (?, ?, ?, ?)");
    const auto run = [](sqlite3_stmt* s) {
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
    };
    const auto text = [](sqlite3_stmt* s, int at, const QByteArray& bytes) {
        sqlite3_bind_text(s, at, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
    };

    // The drink is given its 24 rows first, as the store's first save does. The texts come from
    // the editor as Qt text, so each save encodes them.
    const store::DrinkEdit edit = edit_with_lines(target, 24);
    auto save = [&](bool may_add) {
        const QByteArray name = edit.name.toUtf8();
        const QByteArray directions = edit.directions.toUtf8();
        const QByteArray comments = edit.comments.toUtf8();
        run(begin);
        sqlite3_bind_int(find_drink, 1, target);
        sqlite3_step(find_drink);
        const sqlite3_int64 drink_row = sqlite3_column_int64(find_drink, 0);
        sqlite3_reset(find_drink);
        text(write_drink, 1, name);
        text(write_drink, 2, directions);
        text(write_drink, 3, comments);
        sqlite3_bind_int64(write_drink, 4, drink_row);
        run(write_drink);
        sqlite3_bind_int(find_lines, 1, target);
        sqlite3_int64 rows[24];
        int found = 0;
        while (found < 24 && sqlite3_step(find_lines) == SQLITE_ROW)
            rows[found++] = sqlite3_column_int64(find_lines, 0);
        sqlite3_reset(find_lines);
        for (int k = 1; k <= 24; ++k) {
            const std::size_t i = std::size_t(k);
            const QByteArray unit = edit.units[i].toUtf8();
            const QByteArray ingredient = edit.ingredients[i].toUtf8();
            sqlite3_stmt* s = k <= found ? write_line : add_line;
            if (k > found && !may_add)
                continue;
            int at = 1;
            if (s == add_line)
                sqlite3_bind_int(s, at++, target);
            sqlite3_bind_double(s, at++, edit.quantities[i]);
            text(s, at++, unit);
            text(s, at++, ingredient);
            if (s == write_line)
                sqlite3_bind_int64(s, at, rows[k - 1]);
            run(s);
        }
        run(commit);
    };
    save(true);
    for (auto _ : state)
        save(false);
    // Rows written per save, to see that the floor writes what the program writes.
    state.counters["rows"] =
        benchmark::Counter(double(sqlite3_total_changes(db)), benchmark::Counter::kAvgIterations);
    for (sqlite3_stmt* s :
         {begin, commit, find_drink, write_drink, find_lines, write_line, add_line})
        sqlite3_finalize(s);
    sqlite3_close(db);
    state.counters["target"] = target;
    state.counters["drinks"] = highest;
}

} // namespace

int main(int argc, char** argv) {
    constexpr double kTarget = 2.0;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::vector<bench::NamedDatabase> databases =
        bench::databases_named(argc, argv, "save_drink_bench");
    if (databases.empty())
        return 2;
    for (const bench::NamedDatabase& named : databases) {
        const QString& database = named.path;
        const std::string& size = named.label;
        const struct {
            const char* name;
            void (*run)(benchmark::State&, const QString&);
        } cases[] = {{"SaveDrink_Overwrite24", save_overwrite_24},
                     {"Floor_Overwrite24", bare_overwrite_24},
                     {"SaveDrink_ShrinkAndGrow", save_shrink_and_grow},
                     {"SaveDrink_AndShow", save_and_show}};
        for (const auto& c : cases) {
            const auto run = c.run;
            benchmark::RegisterBenchmark((std::string(c.name) + "/" + size).c_str(),
                                         [database, run](benchmark::State& s) { run(s, database); })
                ->Unit(benchmark::kMicrosecond);
        }
    }
    bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\nSummary (us, median): Save Drink of 24 lines over 24 beside the bare SQL\n"
                "%-20s %10s %10s %6s %6s  %s\n",
                "database", "program", "floor", "ratio", "target", "verdict");
    for (const auto& [database, label] : databases) {
        const auto* program = collector.find("SaveDrink_Overwrite24/" + label);
        const auto* floor = collector.find("Floor_Overwrite24/" + label);
        if (!program || !floor)
            continue;
        // The collector keeps the cases' own unit, microseconds here.
        const double ratio = program->ms / floor->ms;
        std::printf("%-20s %10.1f %10.1f %6.2f %6.1f  %s\n", label.c_str(), program->ms, floor->ms,
                    ratio, kTarget, ratio <= kTarget ? "met" : "missed");
    }
    benchmark::Shutdown();
    return 0;
}
