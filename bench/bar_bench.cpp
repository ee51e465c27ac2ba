// The My Bar window on each database given: opening it (every drink and line read and grouped,
// the lists filled) beside a bare walk of the ingredient rows, and a tick and untick of a common
// and of a rare bottle with the window on screen, the lists and the views up to date and the
// bar file written.
//   bar_bench DATABASE [DATABASE ...] [--benchmark_filter=...]
// The summary at the end sets each figure beside its floor or target.
#include "bar/my_bar.h"
#include "store_bench.h"

#include <QApplication>
#include <QListView>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each run keeps its bar in a folder of its own.
struct PrivateConfig {
    QTemporaryDir dir;
    PrivateConfig() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
};

void floor_select(benchmark::State& state, const QString& database) {
    bench::BareCopy bare(database);
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery query(bare.db());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT Drink_Index, Unit, Ingredient FROM Ingredients"));
        query.exec();
        rows = 0;
        // Every value read, as a reader of the rows must.
        while (query.next()) {
            benchmark::DoNotOptimize(query.value(0).toInt());
            benchmark::DoNotOptimize(query.value(1).toString());
            benchmark::DoNotOptimize(query.value(2).toString());
            ++rows;
        }
    }
    state.counters["rows"] = rows;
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
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    for (const QString& name : kOnHand)
        window.tick(window.matching().find_entry(name), true);
    QCoreApplication::processEvents();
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
        QCoreApplication::processEvents();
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bar_bench DATABASE [DATABASE ...]\n");
        return 2;
    }
    std::vector<std::pair<QString, std::string>> databases;
    using benchmark::RegisterBenchmark;
    const auto ms = benchmark::kMillisecond;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const std::string l = "/" + QFileInfo(path).completeBaseName().toStdString();
        databases.emplace_back(path, l);
        RegisterBenchmark(("Floor_Select" + l).c_str(), floor_select, path)->Unit(ms);
        RegisterBenchmark(("Open_Window" + l).c_str(), opening, path)->Unit(ms);
        RegisterBenchmark(("Tick_Common" + l).c_str(), ticking, path, kCommon)->Unit(ms);
        RegisterBenchmark(("Tick_Rare" + l).c_str(), ticking, path, kRare)->Unit(ms);
    }
    bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::printf("\nSummary (ms; a tick is one tick or untick, views and bar file included)\n");
    std::printf("%-22s %10s %10s %7s %7s | %10s %7s %10s %7s %7s\n", "database", "open", "floor",
                "ratio", "target", "tick comm", "drinks", "tick rare", "drinks", "target");
    for (const auto& [path, l] : databases) {
        const double open = collector.ms("Open_Window" + l, -1);
        const double floor = collector.ms("Floor_Select" + l, -1);
        std::printf("%-22s %10.1f %10.1f %7.2f %7.2f | %10.2f %7d %10.2f %7d %7.1f\n",
                    l.c_str() + 1, open, floor, open / floor, 1.5,
                    collector.ms("Tick_Common" + l, -1), drinks_using(path, kCommon),
                    collector.ms("Tick_Rare" + l, -1), drinks_using(path, kRare), 16.0);
    }
    benchmark::Shutdown();
    return 0;
}
