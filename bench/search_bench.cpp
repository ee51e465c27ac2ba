// The search window's listing and searches, offscreen, on each database given, beside bare
// SQLite queries that find the same drinks.
//   search_bench DATABASE [DATABASE ...] [--benchmark_filter=...]
//
// Every case runs twice: with the window's updates turned off, so that the repaints the gauge
// rule asks for cost nothing (the search's own cost), and shown on screen, where they are drawn.
// The cost of one repaint is timed on its own, so the summary at the end can give the repaints
// apart: their count, their cost each and in all. The summary sets each figure beside its floor:
// a search beside the bare query that finds the same drinks; the listing beside a bare select of
// the names plus filling a sorted list (2000 drinks and fewer) or plus a case-blind sort (more).
#include "paint_counter.h"
#include "platform/command3d.h"
#include "platform/gauge.h"
#include "platform/list_box.h"
#include "platform/option3d.h"
#include "platform/text_box.h"
#include "search/select_screen.h"
#include "store_bench.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QScrollBar>
#include <QSqlQuery>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Counts the whole-window repaints, seen as paints of a control that nothing else repaints.
using testing_support::PaintCounter;

namespace {

// Drawn: shown, exposed and updating. Not drawn: updates off, so a repaint returns at once.
void set_drawn(QWidget& window, bool drawn) {
    window.setUpdatesEnabled(drawn);
    if (drawn) {
        window.show();
        for (int i = 0; i < 20 && !window.isVisible(); ++i)
            QCoreApplication::processEvents();
    }
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The search window on its own copy of the file, listed once.
struct OpenWindow {
    bench::OpenCopy copy;
    std::unique_ptr<search::Select_Screen> window;
    explicit OpenWindow(const QString& database) : copy(database) {
        copy.view.name = QStringLiteral("Golden Mule"); // the drink the listing selects
        window = std::make_unique<search::Select_Screen>(copy.store, copy.view);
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
    bench::BareCopy copy;
    explicit BareConnection(const QString& database) : copy(database) {}
    int count_rows(const QString& sql, const QString& word = QString()) {
        QSqlQuery query(copy.db());
        query.setForwardOnly(true);
        query.prepare(sql);
        if (!word.isNull())
            query.addBindValue(QStringLiteral("%") + word + QStringLiteral("%"));
        query.exec();
        int rows = 0;
        while (query.next())
            ++rows;
        return rows;
    }
    // The names as a bare select gives them.
    QStringList names() {
        QSqlQuery query(copy.db());
        query.setForwardOnly(true);
        query.exec(QStringLiteral("SELECT Drink_Name FROM Rolodex"));
        QStringList names;
        while (query.next())
            names.append(query.value(0).toString());
        return names;
    }
};

const QString kInWord =
    QStringLiteral("SELECT DISTINCT Drink_Index FROM Ingredients WHERE Ingredient LIKE ?");

// One search of the window, and the bare query that finds the same drinks.
struct SearchCase {
    const char* name;
    forms::SearchMode mode;
    QString word;
    QString bare;
};

const SearchCase kSearches[] = {
    {"Ingredients_Common", forms::SearchMode::Ingredients, QStringLiteral("juice"), kInWord},
    {"Ingredients_Rare", forms::SearchMode::Ingredients, QStringLiteral("saffron"), kInWord},
    {"DrinkNames", forms::SearchMode::DrinkNames, QStringLiteral("mule"),
     QStringLiteral("SELECT DISTINCT Drink_Index FROM Rolodex WHERE Drink_Name LIKE ?")},
};

// "lime" in "Ingredients", then "bitters" in "Ingredients on Hand" narrowing it to the drinks
// that hold both.
const QString kFirstWord = QStringLiteral("lime");
const QString kSecondWord = QStringLiteral("bitters");

void report_window(benchmark::State& state, OpenWindow& w, const PaintCounter& repaints) {
    state.counters["drinks"] = w.window->Select_Drink->entry_count();
    state.counters["repaints"] =
        benchmark::Counter(repaints.paints, benchmark::Counter::kAvgIterations);
}

void listing(benchmark::State& state, const QString& database, bool drawn) {
    OpenWindow w(database);
    set_drawn(*w.window, drawn);
    PaintCounter repaints(w.window->Search);
    for (auto _ : state)
        w.window->Reset_Drinks();
    report_window(state, w, repaints);
}

void searching(benchmark::State& state, const QString& database, const SearchCase& c, bool drawn) {
    OpenWindow w(database);
    set_drawn(*w.window, drawn);
    PaintCounter repaints(w.window->Search);
    for (auto _ : state)
        w.search(c.mode, c.word);
    report_window(state, w, repaints);
}

void narrowing(benchmark::State& state, const QString& database, bool drawn) {
    OpenWindow w(database);
    set_drawn(*w.window, drawn);
    PaintCounter repaints(w.window->Search);
    for (auto _ : state) {
        w.search(forms::SearchMode::Ingredients, kFirstWord);
        w.search(forms::SearchMode::IngredientsOnHand, kSecondWord);
    }
    report_window(state, w, repaints);
}

// One whole-window repaint as the gauge rule draws it: shown, the list hidden behind the panel
// and the gauge.
void repaint(benchmark::State& state, const QString& database) {
    OpenWindow w(database);
    set_drawn(*w.window, true);
    w.window->Select_Drink->hide();
    for (auto _ : state)
        w.window->repaint();
    w.window->Select_Drink->show();
}

// The full list on screen: a page of scrolling, drawn.
void list_scroll(benchmark::State& state, const QString& database) {
    OpenWindow w(database);
    set_drawn(*w.window, true);
    QScrollBar* bar = w.window->Select_Drink->verticalScrollBar();
    int value = 0;
    for (auto _ : state) {
        value = (value + bar->pageStep()) % std::max(1, bar->maximum());
        bar->setValue(value);
        w.window->Select_Drink->viewport()->repaint();
    }
    state.counters["drinks"] = w.window->Select_Drink->entry_count();
}

// The full list on screen: typing a letter jumps to the next entry starting with it, drawn.
void list_type_ahead(benchmark::State& state, const QString& database) {
    OpenWindow w(database);
    set_drawn(*w.window, true);
    QApplication::setKeyboardInputInterval(0); // each letter a search of its own
    w.window->Select_Drink->setFocus();
    const QString letters[] = {QStringLiteral("w"), QStringLiteral("b")};
    int turn = 0;
    for (auto _ : state) {
        w.window->Select_Drink->keyboardSearch(letters[turn++ % 2]);
        w.window->Select_Drink->viewport()->repaint();
    }
    state.counters["drinks"] = w.window->Select_Drink->entry_count();
}

void bare_search(benchmark::State& state, const QString& database, const SearchCase& c) {
    BareConnection bare(database);
    int drinks = 0;
    for (auto _ : state)
        drinks = bare.count_rows(c.bare, c.word);
    state.counters["drinks"] = drinks;
}

void bare_narrowing(benchmark::State& state, const QString& database) {
    BareConnection bare(database);
    int drinks = 0;
    for (auto _ : state) {
        bare.count_rows(kInWord, kFirstWord);
        drinks = bare.count_rows(
            kInWord + QStringLiteral(" AND Drink_Index IN (SELECT Drink_Index FROM Ingredients "
                                     "WHERE Ingredient LIKE '%lime%')"),
            kSecondWord);
    }
    state.counters["drinks"] = drinks;
}

// The floor of a small listing: the names by a bare select, into a list that sorts itself.
void bare_list_fill(benchmark::State& state, const QString& database) {
    BareConnection bare(database);
    QListWidget list;
    for (auto _ : state) {
        list.clear();
        list.addItems(bare.names());
        list.sortItems();
    }
    state.counters["drinks"] = list.count();
}

// The floor of a large listing: the names by a bare select, sorted in the list's order.
void bare_list_sort(benchmark::State& state, const QString& database) {
    BareConnection bare(database);
    qsizetype count = 0;
    for (auto _ : state) {
        QStringList names = bare.names();
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            return platform::SortedListBox::compare(a, b) < 0;
        });
        count = names.size();
        benchmark::DoNotOptimize(names);
    }
    state.counters["drinks"] = double(count);
}

struct Database {
    QString path;
    std::string label; // the file's base name
    int drinks = 0;
    int lines = 0;
};

void print_summary(const bench::Collector& c, const std::vector<Database>& databases) {
    std::printf("\nSummary (ms per run; repaints are not counted against the floor)\n");
    std::printf("%-34s %9s %9s %6s %6s %6s %9s %9s %9s %8s %8s\n", "case", "search", "floor",
                "ratio", "target", "drinks", "repaints", "each ms", "all ms", "drawn", "us/krow");
    for (const Database& db : databases) {
        const auto* each = c.find("Repaint/" + db.label);
        const bool small = db.drinks <= 2000;
        const double target = small ? 3.0 : 1.5;
        // rows: what the case walks through, the drinks or the ingredient lines.
        struct Row {
            std::string name;
            std::string floor;
            int rows;
        };
        std::vector<Row> rows{{"Listing", small ? "Floor_ListFill" : "Floor_ListSort", db.drinks}};
        for (const SearchCase& s : kSearches)
            rows.push_back({std::string("Search_") + s.name, std::string("Floor_") + s.name,
                            s.mode == forms::SearchMode::DrinkNames ? db.drinks : db.lines});
        rows.push_back({"Search_OnHand_TwoWords", "Floor_OnHand_TwoWords", 2 * db.lines});
        std::printf("%s: %d drinks, %d ingredient lines\n", db.label.c_str(), db.drinks, db.lines);
        for (const Row& r : rows) {
            const auto* off = c.find(r.name + "/" + db.label + "/updates_off");
            const auto* on = c.find(r.name + "/" + db.label + "/drawn");
            const auto* floor = c.find(r.floor + "/" + db.label);
            if (!off || !floor)
                continue;
            const double ratio = off->ms / floor->ms;
            const double drinks = off->counters.at("drinks");
            const bool same = floor->counters.at("drinks") == drinks;
            const double repaints = on ? on->counters.at("repaints") : 0;
            const double per_thousand_rows_us = off->ms * 1000.0 * 1000.0 / std::max(1, r.rows);
            std::printf(
                "  %-32s %9.2f %9.2f %6.2f %6.1f %6.0f%s %9.0f %9.3f %9.1f %8.1f %8.2f %s\n",
                r.name.c_str(), off->ms, floor->ms, ratio, target, drinks, same ? " " : "!",
                repaints, each ? each->ms : 0.0, each ? repaints * each->ms : 0.0,
                on ? on->ms : 0.0, per_thousand_rows_us, ratio <= target ? "met" : "MISSED");
        }
    }
    std::printf("(drawn: the same run shown on screen, repaints included. A ! after drinks: the "
                "floor found\na different count. us/krow: the search's time per thousand drinks "
                "or ingredient lines\nwalked, level from file to file when the cost grows no "
                "faster than the rows.)\n");
    std::printf("The full list on screen, drawn (ms; a frame at 60 Hz is 16.7):\n");
    for (const Database& db : databases) {
        const auto* scroll = c.find("List_Scroll_Page/" + db.label);
        const auto* typed = c.find("List_Type_Ahead/" + db.label);
        std::printf("  %-20s a page of scrolling %7.2f   a letter typed %7.2f\n", db.label.c_str(),
                    scroll ? scroll->ms : 0.0, typed ? typed->ms : 0.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: search_bench DATABASE [DATABASE ...]\n");
        return 2;
    }
    std::vector<Database> databases;
    for (int i = 1; i < argc; ++i) {
        Database db;
        db.path = QString::fromLocal8Bit(argv[i]);
        db.label = QFileInfo(db.path).completeBaseName().toStdString();
        BareConnection bare(db.path);
        db.drinks = bare.count_rows(QStringLiteral("SELECT 1 FROM Rolodex"));
        db.lines = bare.count_rows(QStringLiteral("SELECT 1 FROM Ingredients"));
        databases.push_back(db);
    }
    using benchmark::RegisterBenchmark;
    const auto ms = benchmark::kMillisecond;
    for (const Database& db : databases) {
        const QString path = db.path;
        const std::string l = "/" + db.label;
        for (const bool drawn : {false, true}) {
            const std::string how = drawn ? "/drawn" : "/updates_off";
            RegisterBenchmark(("Listing" + l + how).c_str(), listing, path, drawn)->Unit(ms);
            for (const SearchCase& s : kSearches)
                RegisterBenchmark((std::string("Search_") + s.name + l + how).c_str(), searching,
                                  path, s, drawn)
                    ->Unit(ms);
            RegisterBenchmark(("Search_OnHand_TwoWords" + l + how).c_str(), narrowing, path, drawn)
                ->Unit(ms);
        }
        RegisterBenchmark(("Repaint" + l).c_str(), repaint, path)->Unit(ms);
        RegisterBenchmark(("List_Scroll_Page" + l).c_str(), list_scroll, path)->Unit(ms);
        RegisterBenchmark(("List_Type_Ahead" + l).c_str(), list_type_ahead, path)->Unit(ms);
        if (db.drinks <= 2000)
            RegisterBenchmark(("Floor_ListFill" + l).c_str(), bare_list_fill, path)->Unit(ms);
        else
            RegisterBenchmark(("Floor_ListSort" + l).c_str(), bare_list_sort, path)->Unit(ms);
        for (const SearchCase& s : kSearches)
            RegisterBenchmark((std::string("Floor_") + s.name + l).c_str(), bare_search, path, s)
                ->Unit(ms);
        RegisterBenchmark(("Floor_OnHand_TwoWords" + l).c_str(), bare_narrowing, path)->Unit(ms);
    }
    bench::Collector collector; // plain text, so the figures read the same in a log
    benchmark::RunSpecifiedBenchmarks(&collector);
    print_summary(collector, databases);
    benchmark::Shutdown();
    return 0;
}
