// The search window's listing and searches on 2000 drinks of 24 lines each, offscreen, beside
// bare SQLite queries that find the same drinks.
//   search_bench DATABASE
// Each search runs twice: with the window hidden, where the repaints of the gauge rule cost
// nothing, and shown, where they are drawn; the difference is what the repaints cost.
#include "platform/command3d.h"
#include "platform/gauge.h"
#include "platform/list_box.h"
#include "platform/option3d.h"
#include "platform/text_box.h"
#include "recording_view.h"
#include "search/select_screen.h"
#include "store/drink_store.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

QString g_database;

// Counts the whole-window repaints, seen as paints of a control that nothing else repaints.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Shown and exposed (so that repaints really draw), or hidden (so that they cost nothing).
void set_shown(QWidget& window, bool shown) {
    window.setVisible(shown);
    for (int i = 0; i < 20 && shown != window.isVisible(); ++i)
        QCoreApplication::processEvents();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The search window on its own copy of the file, listed once.
struct OpenWindow {
    QTemporaryDir dir;
    testing_support::RecordingView view;
    store::DrinkStore store{view};
    std::unique_ptr<search::Select_Screen> window;
    OpenWindow() {
        view.name = QStringLiteral("Golden Mule"); // the drink the listing selects
        const QString path = dir.filePath(QStringLiteral("TPW77.ROL"));
        QFile::copy(g_database, path);
        store.database().Open_Drink_Database(path);
        store.Find_Highest_Index();
        window = std::make_unique<search::Select_Screen>(store, view);
        window->Reset_Drinks();
    }
    void search(forms::SearchMode mode, const QString& word) {
        window->Search_What[std::size_t(mode)]->setChecked(true);
        window->Criterion->setText(word);
        window->engine().Run_Search();
    }
};

// A second, plain connection to a copy of the file for the bare queries.
struct BareConnection {
    QTemporaryDir dir;
    QString name = QStringLiteral("bare");
    BareConnection() {
        const QString path = dir.filePath(QStringLiteral("bare.ROL"));
        QFile::copy(g_database, path);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
    ~BareConnection() { QSqlDatabase::removeDatabase(name); }
    int count_rows(const QString& sql, const QString& word) {
        QSqlQuery query(QSqlDatabase::database(name));
        query.setForwardOnly(true);
        query.prepare(sql);
        query.addBindValue(QStringLiteral("%") + word + QStringLiteral("%"));
        query.exec();
        int rows = 0;
        while (query.next())
            ++rows;
        return rows;
    }
};

const QString kCommon = QStringLiteral("juice");
const QString kRare = QStringLiteral("saffron");
const QString kName = QStringLiteral("mule");

void BM_ResetDrinks(benchmark::State& state) {
    OpenWindow w;
    set_shown(*w.window, state.range(0) != 0);
    PaintCounter repaints(w.window->Search);
    for (auto _ : state)
        w.window->Reset_Drinks();
    state.counters["entries"] = w.window->Select_Drink->entry_count();
    state.counters["repaints"] =
        benchmark::Counter(repaints.paints, benchmark::Counter::kAvgIterations);
}

void search_bench(benchmark::State& state, forms::SearchMode mode, const QString& word) {
    OpenWindow w;
    set_shown(*w.window, state.range(0) != 0);
    PaintCounter repaints(w.window->Search);
    for (auto _ : state)
        w.search(mode, word);
    state.counters["entries"] = w.window->Select_Drink->entry_count();
    state.counters["steps"] = w.window->PctDone->value();
    state.counters["repaints"] =
        benchmark::Counter(repaints.paints, benchmark::Counter::kAvgIterations);
}

void BM_Search_Ingredients_Common(benchmark::State& state) {
    search_bench(state, forms::SearchMode::Ingredients, kCommon);
}
void BM_Search_Ingredients_Rare(benchmark::State& state) {
    search_bench(state, forms::SearchMode::Ingredients, kRare);
}
void BM_Search_Names(benchmark::State& state) {
    search_bench(state, forms::SearchMode::Drink_Names, kName);
}
// "lime", then "bitters" narrowing it: the first word lists freely, the second keeps only the
// drinks the first found.
void BM_Search_OnHand_TwoWords(benchmark::State& state) {
    OpenWindow w;
    set_shown(*w.window, state.range(0) != 0);
    PaintCounter repaints(w.window->Search);
    for (auto _ : state) {
        w.search(forms::SearchMode::Ingredients, QStringLiteral("lime"));
        w.search(forms::SearchMode::Ingredients_On_Hand, QStringLiteral("bitters"));
    }
    state.counters["entries"] = w.window->Select_Drink->entry_count();
    state.counters["repaints"] =
        benchmark::Counter(repaints.paints, benchmark::Counter::kAvgIterations);
}

void BM_Bare_Ingredients(benchmark::State& state, const QString& word) {
    BareConnection bare;
    int rows = 0;
    for (auto _ : state)
        rows = bare.count_rows(QStringLiteral("SELECT DISTINCT Drink_Index FROM Ingredients "
                                              "WHERE Ingredient LIKE ?"),
                               word);
    state.counters["drinks"] = rows;
}
void BM_Bare_Ingredients_Common(benchmark::State& state) {
    BM_Bare_Ingredients(state, kCommon);
}
void BM_Bare_Ingredients_Rare(benchmark::State& state) {
    BM_Bare_Ingredients(state, kRare);
}
void BM_Bare_Names(benchmark::State& state) {
    BareConnection bare;
    int rows = 0;
    for (auto _ : state)
        rows = bare.count_rows(
            QStringLiteral("SELECT DISTINCT Drink_Index FROM Rolodex WHERE Drink_Name LIKE ?"),
            kName);
    state.counters["drinks"] = rows;
}
void BM_Bare_OnHand_TwoWords(benchmark::State& state) {
    BareConnection bare;
    for (auto _ : state) {
        bare.count_rows(QStringLiteral("SELECT DISTINCT Drink_Index FROM Ingredients "
                                       "WHERE Ingredient LIKE ?"),
                        QStringLiteral("lime"));
        bare.count_rows(QStringLiteral("SELECT DISTINCT Drink_Index FROM Ingredients "
                                       "WHERE Ingredient LIKE ? AND Drink_Index IN (SELECT "
                                       "Drink_Index FROM Ingredients WHERE Ingredient LIKE "
                                       "'%lime%')"),
                        QStringLiteral("bitters"));
    }
}
// The yardstick of the full listing: the names by a bare SELECT, into a list that sorts itself.
void BM_Bare_ListNames(benchmark::State& state) {
    BareConnection bare;
    QListWidget list;
    for (auto _ : state) {
        list.clear();
        QSqlQuery query(QSqlDatabase::database(bare.name));
        query.setForwardOnly(true);
        query.exec(QStringLiteral("SELECT Drink_Name FROM Rolodex"));
        QStringList names;
        while (query.next())
            names.append(query.value(0).toString());
        list.addItems(names);
        list.sortItems();
    }
    state.counters["entries"] = list.count();
}

BENCHMARK(BM_ResetDrinks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_ListNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Ingredients_Common)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_Ingredients_Common)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Ingredients_Rare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_Ingredients_Rare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_OnHand_TwoWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_OnHand_TwoWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Search_Names)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bare_Names)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: search_bench DATABASE\n");
        return 2;
    }
    g_database = QString::fromLocal8Bit(argv[1]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
