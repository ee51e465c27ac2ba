// The My Bar window on each database given: opening it (the ingredient knowledge read, every
// drink and line read and grouped, the lists filled) beside its floor, the same rows read
// through SQLite's C API and grouped by the same knowledge; a tick and untick of a common and of
// a rare bottle with the window on screen, up to the lists repainted and the bar file written;
// and the reading of the bundled knowledge file.
//   bar_bench DATABASE [DATABASE ...] [--benchmark_filter=...]
// The summary at the end sets each figure beside its floor or target, with a verdict.
#include "bar/bar_file.h"
#include "bar/ingredient_knowledge.h"
#include "bar/my_bar.h"
#include "draw_wait.h"
#include "platform/paths.h"
#include "store/sqlite_handle.h"
#include "store_bench.h"

#include <QApplication>
#include <QListView>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Each run keeps its bar in a folder of its own.
struct PrivateConfig {
    QTemporaryDir dir;
    PrivateConfig() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
};

bar::IngredientKnowledge bundled_knowledge() {
    bar::IngredientKnowledge knowledge;
    const bar::KnowledgeFileRead read =
        bar::read_knowledge_file(platform::program_data_path(QStringLiteral("ingredients.txt")));
    knowledge.read(read.text, nullptr);
    return knowledge;
}

void knowledge_read(benchmark::State& state) {
    int entries = 0;
    for (auto _ : state)
        entries = bundled_knowledge().entry_count();
    state.counters["entries"] = entries;
}

struct BytesHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view bytes) const {
        return std::hash<std::string_view>()(bytes);
    }
};

// What any reader of the rows must do: the knowledge read, every drink's number and name read
// and decoded, every line read through SQLite's C API and grouped by the knowledge (each
// different text looked up once), the line kept as its drink and entries.
void floor_read(benchmark::State& state, const QString& database) {
    bench::BareCopy bare(database);
    sqlite3* db = store::sqlite_handle(bare.db());
    std::size_t lines_kept = 0;
    for (auto _ : state) {
        const bar::IngredientKnowledge knowledge = bundled_knowledge();
        std::vector<int> indexes;
        std::vector<QString> names;
        sqlite3_stmt* drinks = nullptr;
        sqlite3_prepare_v2(db, "SELECT Drink_Index, Drink_Name FROM Rolodex", -1, &drinks, nullptr);
        while (sqlite3_step(drinks) == SQLITE_ROW) {
            indexes.push_back(sqlite3_column_int(drinks, 0));
            names.push_back(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(drinks, 1)),
                                  sqlite3_column_bytes(drinks, 1)));
        }
        sqlite3_finalize(drinks);
        std::unordered_map<std::string, std::vector<int>, BytesHash, std::equal_to<>> grouped;
        QHash<QString, int> own_texts;
        std::vector<std::pair<int, int>> lines;
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT Drink_Index, Unit, Ingredient FROM Ingredients", -1, &rows,
                           nullptr);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const auto* unit = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
            if (unit && std::string_view(unit) == "Cat")
                continue;
            const std::string_view text(reinterpret_cast<const char*>(sqlite3_column_text(rows, 2)),
                                        std::size_t(sqlite3_column_bytes(rows, 2)));
            auto found = grouped.find(text);
            if (found == grouped.end()) {
                std::vector<int> entries;
                for (const auto& a :
                     knowledge.meaning(QString::fromUtf8(text.data(), qsizetype(text.size())))
                         .alternatives)
                    entries.push_back(
                        a.known >= 0
                            ? a.known
                            : own_texts.insert(bar::entry_key(a.text), own_texts.size()).value() +
                                  100000);
                found = grouped.emplace(std::string(text), std::move(entries)).first;
            }
            const int drink = sqlite3_column_int(rows, 0);
            for (int entry : found->second)
                lines.emplace_back(drink, entry);
        }
        sqlite3_finalize(rows);
        lines_kept = lines.size();
        benchmark::DoNotOptimize(lines.data());
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["lines"] = double(lines_kept);
}

void opening(benchmark::State& state, const QString& database) {
    PrivateConfig config;
    bench::OpenCopy copy(database);
    std::unique_ptr<bar::MyBar> window;
    for (auto _ : state) {
        window = std::make_unique<bar::MyBar>(copy.store);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// The bottles on hand before the timed ticks: half the common ones.
const QStringList kOnHand{"Gin", "Light rum", "Vodka", "Tequila", "Bourbon", "Orange liqueur"};

void ticking(benchmark::State& state, const QString& database, const QString& bottle) {
    PrivateConfig config;
    bench::OpenCopy copy(database);
    bar::MyBar window(copy.store);
    window.show();
    bench::until_exposed(window);
    for (const QString& name : kOnHand)
        window.tick(window.matching().find_entry(name), true);
    bench::until_drawn();
    const int entry = window.matching().find_entry(bottle);
    if (entry < 0) {
        state.SkipWithError("no such bottle");
        return;
    }
    bool on = false;
    for (auto _ : state) {
        on = !on;
        window.tick(entry, on);
        // The views lay out and paint what changed.
        bench::until_drawn();
    }
    state.counters["made"] = window.Can_Make->model()->rowCount();
    state.counters["short"] = window.One_Short->model()->rowCount();
}

int drinks_using(const QString& database, const QString& bottle) {
    bench::BareCopy bare(database);
    QSqlQuery query(bare.db());
    query.prepare(QStringLiteral("SELECT COUNT(DISTINCT Drink_Index) FROM Ingredients WHERE "
                                 "Ingredient = ? AND (Unit IS NULL OR Unit <> 'Cat')"));
    query.addBindValue(bottle);
    query.exec();
    return query.next() ? query.value(0).toInt() : 0;
}

const QString kCommon = QStringLiteral("Lime juice");
const QString kRare = QStringLiteral("Smoked pear brandy");

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless told otherwise: under Xvfb, QT_QPA_PLATFORM=xcb times the ticks on a
    // real X server.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::vector<bench::NamedDatabase> databases =
        bench::databases_named(argc, argv, "bar_bench");
    if (databases.empty())
        return 2;
    using benchmark::RegisterBenchmark;
    const auto ms = benchmark::kMillisecond;
    for (const auto& [path, label] : databases) {
        const std::string l = "/" + label;
        RegisterBenchmark(("Floor_Read" + l).c_str(), floor_read, path)->Unit(ms);
        RegisterBenchmark(("Open_Window" + l).c_str(), opening, path)->Unit(ms);
        RegisterBenchmark(("Tick_Common" + l).c_str(), ticking, path, kCommon)->Unit(ms);
        RegisterBenchmark(("Tick_Rare" + l).c_str(), ticking, path, kRare)->Unit(ms);
    }
    RegisterBenchmark("Knowledge_Read", knowledge_read)->Unit(ms);
    bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    const auto verdict = [](double figure, double target) {
        return figure < 0 ? "not run" : figure <= target ? "met" : "missed";
    };
    std::printf(
        "\nSummary (ms; a tick is one tick or untick, up to the lists repainted and the bar "
        "file written)\n");
    std::printf("%-22s %-22s %10s %10s %7s %7s  %s\n", "database", "case", "program", "floor",
                "ratio", "target", "verdict");
    for (const auto& [path, base] : databases) {
        const std::string l = "/" + base;
        const double open = collector.ms("Open_Window" + l, -1);
        const double floor = collector.ms("Floor_Read" + l, -1);
        std::printf("%-22s %-22s %10.1f %10.1f %7.2f %7.2f  %s\n", base.c_str(), "opening", open,
                    floor, open / floor, 1.5,
                    open < 0 || floor < 0 ? "not run" : verdict(open / floor, 1.5));
        for (const auto& [name, bottle] :
             {std::pair("Tick_Common", kCommon), std::pair("Tick_Rare", kRare)}) {
            const double tick = collector.ms(name + l, -1);
            const std::string label = QStringLiteral("tick %1 (%2 drinks)")
                                          .arg(bottle)
                                          .arg(drinks_using(path, bottle))
                                          .toStdString();
            std::printf("%-22s %-22s %10.2f %10s %7s %7.1f  %s\n", base.c_str(), label.c_str(),
                        tick, "-", "-", 16.0, verdict(tick, 16.0));
        }
    }
    const double knowledge = collector.ms("Knowledge_Read", -1);
    std::printf("%-22s %-22s %10.2f %10s %7s %7.1f  %s\n", "-", "knowledge file read", knowledge,
                "-", "-", 10.0, verdict(knowledge, 10.0));
    benchmark::Shutdown();
    return 0;
}
