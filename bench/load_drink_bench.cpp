// How long the main window waits on the store for one step: loading a drink with its lines,
// and rebuilding the listed ingredients, on a generated database of 2000 drinks.
//   load_drink_bench DATABASE
#include "store/drink_store.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString g_database;

struct QuietView : store::DrinkView {
    QString list;
    QString caption;
    void show_drink_name(const QString&) override {}
    QString shown_drink_name() const override { return {}; }
    void show_ingredient_list(const QString& text) override { list = text; }
    void show_directions(const QString&) override {}
    void show_comments(const QString&) override {}
    QString shown_directions() const override { return {}; }
    QString shown_comments() const override { return {}; }
    void show_tried_caption(const QString& text) override { caption = text; }
    QString tried_caption() const override { return caption; }
    void show_rating(const QString&) override {}
    QString rating() const override { return {}; }
    void enable_rating(bool) override {}
    void enable_previous(bool) override {}
    void enable_next(bool) override {}
    QString servings_text() const override { return QStringLiteral("3"); }
    bool english_units() const override { return true; }
    void Update_Recall_List() override {}
};

// Each benchmark works on its own copy, so the generated file stays pristine.
struct OpenCopy {
    QTemporaryDir dir;
    QuietView view;
    store::DrinkStore store{view};
    OpenCopy() {
        const QString path = dir.filePath(QStringLiteral("TPW77.ROL"));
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
