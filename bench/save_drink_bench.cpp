// How long Save Drink keeps the user waiting on the store: one transaction writing the drink row
// and its lines, on a generated database of 2000 drinks.
//   save_drink_bench DATABASE
#include "recording_view.h"
#include "store/drink_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString g_database;

struct OpenCopy {
    QTemporaryDir dir;
    testing_support::RecordingView view;
    store::DrinkStore store{view};
    OpenCopy() {
        const QString path = dir.filePath(QStringLiteral("TPW77.ROL"));
        QFile::copy(g_database, path);
        store.database().Open_Drink_Database(path);
        store.Find_Highest_Index();
    }
};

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

// All 24 lines of a drink overwritten in place.
void BM_SaveDrink_Overwrite24(benchmark::State& state) {
    OpenCopy copy;
    const store::DrinkEdit edit = edit_with_lines(1000, 24);
    copy.store.Save_Drink(edit);
    for (auto _ : state)
        benchmark::DoNotOptimize(copy.store.Save_Drink(edit));
}

// A drink going from 24 lines to 12 and back: deletes, then appends at the end of the table.
void BM_SaveDrink_ShrinkAndGrow(benchmark::State& state) {
    OpenCopy copy;
    const store::DrinkEdit full = edit_with_lines(1000, 24);
    const store::DrinkEdit half = edit_with_lines(1000, 12);
    bool shrink = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(copy.store.Save_Drink(shrink ? half : full));
        shrink = !shrink;
    }
}

// Save and then show the saved drink, as the editor's button does.
void BM_SaveDrink_AndShow(benchmark::State& state) {
    OpenCopy copy;
    const store::DrinkEdit edit = edit_with_lines(1000, 8);
    for (auto _ : state)
        copy.store.show_drink(copy.store.Save_Drink(edit));
}

BENCHMARK(BM_SaveDrink_Overwrite24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveDrink_ShrinkAndGrow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveDrink_AndShow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_drink_bench DATABASE\n");
        return 2;
    }
    g_database = QString::fromLocal8Bit(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
