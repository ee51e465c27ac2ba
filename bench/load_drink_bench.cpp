// How long the main window waits on the store for one step: loading a drink with its lines,
// and rebuilding the listed ingredients, on generated databases of several sizes. Beside each,
// its floor: the two bare SQLite queries that read the same drink and lines.
//   load_drink_bench DATABASE...
#include "store_bench.h"

#include <QSqlQuery>

namespace {

// The store on its own copy, the drinks shown for three servings.
struct OpenCopy : bench::OpenCopy {
    explicit OpenCopy(const QString& database) : bench::OpenCopy(database) {
        view.servings = QStringLiteral("3");
    }
};

// Drink numbers visited: stepping on from the first, or scattered over the whole table.
int next_index(int index, int stride, int highest) {
    return (index - 1 + stride) % highest + 1;
}

void load_drink(benchmark::State& state, const QString& database, int stride) {
    OpenCopy copy(database);
    int index = stride == 0 ? copy.store.Highest_Index : 1;
    for (auto _ : state) {
        copy.store.Load_Drink(index);
        benchmark::DoNotOptimize(copy.view.list);
        index = next_index(index, stride, copy.store.Highest_Index);
    }
    state.counters["drinks"] = copy.store.Highest_Index;
}

// The floor: the drink row and its lines by number, read with prepared statements.
void bare_queries(benchmark::State& state, const QString& database, int stride) {
    const bench::BareCopy bare(database);
    int highest = 0;
    {
        QSqlDatabase db = bare.db();
        QSqlQuery last(db);
        last.exec(QStringLiteral("SELECT Drink_Index FROM Rolodex ORDER BY rowid DESC LIMIT 1"));
        last.next();
        highest = last.value(0).toInt();
        QSqlQuery drink(db);
        drink.prepare(QStringLiteral("SELECT Drink_Name, Instructions, Tapwright, \"Tried?\", "
                                     "Rating FROM Rolodex WHERE Drink_Index = ?"));
        QSqlQuery lines(db);
        lines.prepare(QStringLiteral("SELECT Quantity, Unit, Ingredient FROM Ingredients WHERE "
                                     "Drink_Index = ? ORDER BY rowid"));
        int index = stride == 0 ? highest : 1;
        for (auto _ : state) {
            drink.addBindValue(index);
            drink.exec();
            while (drink.next())
                benchmark::DoNotOptimize(drink.value(0).toString());
            lines.addBindValue(index);
            lines.exec();
            while (lines.next())
                benchmark::DoNotOptimize(lines.value(2).toString());
            index = next_index(index, stride, highest);
        }
    }
    state.counters["drinks"] = highest;
}

void show_ingredient_list(benchmark::State& state, const QString& database) {
    OpenCopy copy(database);
    // Drink 17 of a generated file has the full 24 lines.
    copy.store.Load_Drink(17);
    for (auto _ : state) {
        copy.store.Show_Ingredient_List();
        benchmark::DoNotOptimize(copy.view.list);
    }
    state.counters["lines"] = copy.store.lines.count;
}

} // namespace

int main(int argc, char** argv) {
    return bench::run_on_databases(
        argc, argv, "load_drink_bench", [](const QString& database, const std::string& size) {
            const struct {
                const char* name;
                int stride;
            } walks[] = {{"Stepping", 1}, {"LastAgain", 0}, {"Scattered", 733}};
            for (const auto& walk : walks) {
                const int stride = walk.stride;
                benchmark::RegisterBenchmark(
                    ("LoadDrink_" + std::string(walk.name) + "/" + size).c_str(),
                    [database, stride](benchmark::State& s) { load_drink(s, database, stride); })
                    ->Unit(benchmark::kMicrosecond);
                benchmark::RegisterBenchmark(
                    ("Floor_" + std::string(walk.name) + "/" + size).c_str(),
                    [database, stride](benchmark::State& s) { bare_queries(s, database, stride); })
                    ->Unit(benchmark::kMicrosecond);
            }
            benchmark::RegisterBenchmark(
                ("ShowIngredientList/" + size).c_str(),
                [database](benchmark::State& s) { show_ingredient_list(s, database); })
                ->Unit(benchmark::kMicrosecond);
        });
}
