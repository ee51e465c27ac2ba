// How long the main window waits on the store for one step: loading a drink with its lines,
// and rebuilding the listed ingredients, on a generated database of 2000 drinks.
//   load_drink_bench DATABASE
#include "recording_view.h"
#include "store/drink_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString g_database;

// Each benchmark works on its own copy, so the generated file stays pristine.
struct OpenCopy {
    QTemporaryDir dir;
    testing_support::RecordingView view;
    store::DrinkStore store{view};
    OpenCopy() {
        const QString path = dir.filePath(QStringLiteral("TPW77.ROL"));
        view.servings = QStringLiteral("3");
        QFile::copy(g_database, path);
        store.database().Open_Drink_Database(path);
        store.Find_Highest_Index();
    }
};

void load_drink(benchmark::State& state, int first, int stride) {
    OpenCopy copy;
    int index = first;
    for (auto _ : state) {
        copy.store.Load_Drink(index);
        benchmark::DoNotOptimize(copy.view.list);
        index = (index - 1 + stride) % copy.store.Highest_Index + 1;
    }
}

void BM_LoadDrink_Stepping(benchmark::State& state) {
    load_drink(state, 1, 1);
}
void BM_LoadDrink_LastAgain(benchmark::State& state) {
    load_drink(state, 2000, 0);
}
void BM_LoadDrink_Scattered(benchmark::State& state) {
    load_drink(state, 1, 733);
}

void BM_ShowIngredientList(benchmark::State& state) {
    OpenCopy copy;
    // Drink 17 of the generated file has the full 24 lines.
    copy.store.Load_Drink(17);
    for (auto _ : state) {
        copy.store.Show_Ingredient_List();
        benchmark::DoNotOptimize(copy.view.list);
    }
    state.counters["lines"] = copy.store.lines.count;
}

BENCHMARK(BM_LoadDrink_Stepping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadDrink_LastAgain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadDrink_Scattered)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowIngredientList)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: load_drink_bench DATABASE\n");
        return 2;
    }
    g_database = QString::fromLocal8Bit(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
