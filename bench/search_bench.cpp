// The search window as the user waits for it, beside the plainest way to show the same drinks.
//   search_bench DATABASE [DATABASE ...] [--benchmark_filter=...]
//
// Program: the real window, shown, with the word in Criterion; the time runs from Enter (or the
// click on Start Over) to the last paint the action causes, the gauge's included. Floor, in the
// same run and interleaved with it: the bare query on SQLite's C API that finds the same drinks
// (matched by a plain byte-wise function and kept once each as they come: LIKE, and a DISTINCT
// that walks the drink-number index, would make the floor slower than the program), their names
// (held from a listing, as the window holds them) sorted without regard to case, and a plain list
// view of the same size, given them as a string list model and drawn. The platform is the one Qt is
// started on (QT_QPA_PLATFORM: offscreen, or xcb under Xvfb).
#include "draw_wait.h"
#include "forms/select_screen_form.h"
#include "platform/command3d.h"
#include "platform/list_box.h"
#include "platform/option3d.h"
#include "platform/text_box.h"
#include "search/select_screen.h"
#include "store_bench.h"

#include <QApplication>
#include <QFileInfo>
#include <QListView>
#include <QScrollBar>
#include <QSet>
#include <QStringListModel>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

using bench::until_drawn;

// The size of the search window's list, in device-independent pixels.
QSize list_size() {
    const forms::ControlPlace& list = forms::kSelectScreenPlaces[0];
    return {list.width / 15, list.height / 15};
}

// The search window on its own copy of the file, listed once and shown.
struct OpenWindow {
    bench::OpenCopy copy;
    std::unique_ptr<search::Select_Screen> window;
    benchmark::State* timing = nullptr; // the run the user's actions are timed in
    explicit OpenWindow(const QString& database) : copy(database) {
        copy.view.name = QStringLiteral("Golden Mule"); // the drink the listing selects
        window = std::make_unique<search::Select_Screen>(copy.store, copy.view);
        window->open();
        bench::until_exposed(*window);
    }
    // The user picks the mode (without a word in the box, so nothing runs yet), types the word
    // and presses Enter. The window shows the mode and the word as the user chooses and types
    // them, before the Enter: the time runs from the Enter.
    void search(forms::SearchMode mode, const QString& word) {
        if (timing)
            timing->PauseTiming();
        window->Search_What[std::size_t(mode)]->setChecked(true);
        window->Criterion->setFocus();
        window->Criterion->setText(word);
        until_drawn();
        if (timing)
            timing->ResumeTiming();
        QTest::keyClick(window->Criterion, Qt::Key_Return);
        until_drawn();
    }
    void start_over() {
        QTest::mouseClick(window->Search_Data, Qt::LeftButton);
        until_drawn();
    }
};

const char* const kInWord = "SELECT Drink_Index FROM Ingredients WHERE has_word(Ingredient, ?1)";

unsigned char lower(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? (unsigned char)(c + 32) : c;
}

// Whether the text holds the word, ASCII letters in either case; the generated drinks are ASCII.
void has_word(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* text = sqlite3_value_text(argv[0]);
    const auto* word = sqlite3_value_text(argv[1]);
    const int text_bytes = sqlite3_value_bytes(argv[0]);
    const int word_bytes = sqlite3_value_bytes(argv[1]);
    bool found = false;
    for (int start = 0; text && word && !found && start + word_bytes <= text_bytes; ++start) {
        int k = 0;
        while (k < word_bytes && lower(text[start + k]) == lower(word[k]))
            ++k;
        found = k == word_bytes;
    }
    sqlite3_result_int(context, found ? 1 : 0);
}

// The floor's own connection, to a copy of its own, and a plain list window of the size of the
// search window's list.
struct Floor {
    QTemporaryDir dir;
    sqlite3* db = nullptr;
    std::vector<QString> names; // by drink number, as a listing leaves them
    QWidget window;
    QListView* list = new QListView(&window);
    QStringListModel* model = new QStringListModel(&window);

    Floor(const QString& database, QSize list_size) {
        const QString path = dir.filePath(QStringLiteral("floor.ROL"));
        QFile::copy(database, path);
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        // Held for the run, as the program holds its file.
        sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        sqlite3_create_function(db, "has_word", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                has_word, nullptr, nullptr);
        each_row("SELECT Drink_Index, Drink_Name FROM Rolodex", {}, [&](sqlite3_stmt* s) {
            const int drink = sqlite3_column_int(s, 0);
            if (drink >= 0) {
                if (std::size_t(drink) >= names.size())
                    names.resize(std::size_t(drink) + 1);
                names[std::size_t(drink)] = text(s, 1);
            }
        });
        list->setUniformItemSizes(true);
        list->setModel(model);
        list->resize(list_size);
        window.resize(list_size);
        window.show();
        bench::until_exposed(window);
    }
    ~Floor() { sqlite3_close(db); }
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    static QString text(sqlite3_stmt* s, int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                                 sqlite3_column_bytes(s, column));
    }

    template <typename Row>
    void each_row(const char* sql, const std::vector<QByteArray>& words, Row&& row) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        for (std::size_t i = 0; i < words.size(); ++i)
            sqlite3_bind_text(s, int(i + 1), words[i].constData(), int(words[i].size()),
                              SQLITE_TRANSIENT);
        while (sqlite3_step(s) == SQLITE_ROW)
            row(s);
        sqlite3_finalize(s);
    }

    // The drinks with a line that matches, once each, in the order found.
    std::vector<int> drinks_matching(const std::vector<QByteArray>& words) {
        std::vector<int> found;
        std::vector<bool> seen(names.size());
        each_row(kInWord, words, [&](sqlite3_stmt* s) {
            const int drink = sqlite3_column_int(s, 0);
            if (drink < 0 || std::size_t(drink) >= seen.size()) {
                found.push_back(drink);
            } else if (!seen[std::size_t(drink)]) {
                seen[std::size_t(drink)] = true;
                found.push_back(drink);
            }
        });
        return found;
    }
    // Named as the listing named them.
    QStringList named(const std::vector<int>& drinks) const {
        QStringList found;
        found.reserve(qsizetype(drinks.size()));
        for (const int drink : drinks)
            found.append(drink >= 0 && std::size_t(drink) < names.size() ? names[std::size_t(drink)]
                                                                         : QString());
        return found;
    }
    QStringList names_of(const char* sql, const std::vector<QByteArray>& words) {
        QStringList found;
        each_row(sql, words, [&](sqlite3_stmt* s) { found.append(text(s, 0)); });
        return found;
    }

    // Sorted without regard to case, shown from the top and drawn.
    void show(QStringList entries) {
        std::vector<std::pair<QString, QString>> keyed;
        keyed.reserve(std::size_t(entries.size()));
        for (QString& e : entries)
            keyed.emplace_back(e.toCaseFolded(), std::move(e));
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList sorted;
        sorted.reserve(qsizetype(keyed.size()));
        for (auto& k : keyed)
            sorted.append(std::move(k.second));
        model->setStringList(sorted);
        list->scrollToTop();
        until_drawn();
    }
};

// One user action in the window, and the floor that shows the same drinks.
struct Case {
    const char* name;
    std::function<void(OpenWindow&)> program;
    std::function<QStringList(Floor&)> floor;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"StartOver", [](OpenWindow& w) { w.start_over(); },
         [](Floor& f) { return f.names_of("SELECT Drink_Name FROM Rolodex", {}); }},
        {"Ingredients_Common",
         [](OpenWindow& w) { w.search(forms::SearchMode::Ingredients, QStringLiteral("juice")); },
         [](Floor& f) { return f.named(f.drinks_matching({QByteArray("juice")})); }},
        {"Ingredients_Rare",
         [](OpenWindow& w) { w.search(forms::SearchMode::Ingredients, QStringLiteral("saffron")); },
         [](Floor& f) { return f.named(f.drinks_matching({QByteArray("saffron")})); }},
        {"DrinkNames",
         [](OpenWindow& w) { w.search(forms::SearchMode::DrinkNames, QStringLiteral("mule")); },
         [](Floor& f) {
             return f.names_of("SELECT Drink_Name FROM Rolodex WHERE has_word(Drink_Name, ?1)",
                               {QByteArray("mule")});
         }},
        // "lime" in "Ingredients", then "bitters" in "Ingredients on Hand": two searches, the
        // second narrowed to the drinks of the first.
        {"OnHand_TwoWords",
         [](OpenWindow& w) {
             w.search(forms::SearchMode::Ingredients, QStringLiteral("lime"));
             w.search(forms::SearchMode::IngredientsOnHand, QStringLiteral("bitters"));
         },
         [](Floor& f) {
             const std::vector<int> first = f.drinks_matching({QByteArray("lime")});
             f.show(f.named(first));
             const QSet<int> kept(first.begin(), first.end());
             std::vector<int> second;
             for (const int drink : f.drinks_matching({QByteArray("bitters")}))
                 if (kept.contains(drink))
                     second.push_back(drink);
             return f.named(second);
         }},
    };
    return all;
}

void program_case(benchmark::State& state, const QString& database, const Case& c) {
    OpenWindow w(database);
    w.timing = &state;
    for (auto _ : state)
        c.program(w);
    state.counters["drinks"] = w.window->Select_Drink->entry_count();
}

void floor_case(benchmark::State& state, const QString& database, const Case& c) {
    Floor f(database, list_size());
    for (auto _ : state)
        f.show(c.floor(f));
    state.counters["drinks"] = f.model->rowCount();
}

// The full list on screen: a page of scrolling, and a letter typed to jump, each drawn.
void list_scroll(benchmark::State& state, const QString& database) {
    OpenWindow w(database);
    QScrollBar* bar = w.window->Select_Drink->verticalScrollBar();
    int value = 0;
    for (auto _ : state) {
        value = (value + bar->pageStep()) % std::max(1, bar->maximum());
        bar->setValue(value);
        until_drawn();
    }
}

void list_type_ahead(benchmark::State& state, const QString& database) {
    OpenWindow w(database);
    QApplication::setKeyboardInputInterval(0); // each letter a search of its own
    w.window->Select_Drink->setFocus();
    const Qt::Key letters[] = {Qt::Key_W, Qt::Key_B};
    int turn = 0;
    for (auto _ : state) {
        QTest::keyClick(w.window->Select_Drink, letters[turn++ % 2]);
        until_drawn();
    }
}

void print_summary(const bench::Collector& c, const std::vector<bench::NamedDatabase>& databases) {
    constexpr double kTarget = 1.5;
    std::printf("\nSummary on %s (ms, median; the floor: bare query, sort, plain list drawn)\n",
                QGuiApplication::platformName().toUtf8().constData());
    std::printf("%-36s %9s %9s %6s %6s %7s  %s\n", "case", "program", "floor", "ratio", "target",
                "drinks", "verdict");
    for (const auto& [path, label] : databases) {
        for (const Case& k : cases()) {
            const auto* p = c.find(std::string("Program_") + k.name + "/" + label);
            const auto* f = c.find(std::string("Floor_") + k.name + "/" + label);
            if (!p || !f)
                continue;
            const double ratio = p->ms / f->ms;
            const bool same = p->counters.at("drinks") == f->counters.at("drinks");
            std::printf("%-36s %9.2f %9.2f %6.2f %6.1f %7.0f%s %s\n",
                        (label + " " + k.name).c_str(), p->ms, f->ms, ratio, kTarget,
                        p->counters.at("drinks"), same ? " " : "!",
                        ratio <= kTarget ? "met" : "missed");
        }
        const auto* scroll = c.find("List_Scroll_Page/" + label);
        const auto* typed = c.find("List_Type_Ahead/" + label);
        if (scroll && typed)
            std::printf("%-36s a page of scrolling %.2f ms, a letter typed %.2f ms (a frame: "
                        "16.7 ms)\n",
                        (label + " full list").c_str(), scroll->ms, typed->ms);
    }
    std::printf("(A ! after drinks: the floor showed a different count.)\n");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::vector<bench::NamedDatabase> databases =
        bench::databases_named(argc, argv, "search_bench");
    if (databases.empty())
        return 2;
    using benchmark::RegisterBenchmark;
    const auto ms = benchmark::kMillisecond;
    for (const auto& [path, label] : databases) {
        for (const Case& k : cases()) {
            RegisterBenchmark((std::string("Program_") + k.name + "/" + label).c_str(),
                              program_case, path, k)
                ->Unit(ms);
            RegisterBenchmark((std::string("Floor_") + k.name + "/" + label).c_str(), floor_case,
                              path, k)
                ->Unit(ms);
        }
        RegisterBenchmark(("List_Scroll_Page/" + label).c_str(), list_scroll, path)->Unit(ms);
        RegisterBenchmark(("List_Type_Ahead/" + label).c_str(), list_type_ahead, path)->Unit(ms);
    }
    bench::Collector collector; // plain text, so the figures read the same in a log
    benchmark::RunSpecifiedBenchmarks(&collector);
    print_summary(collector, databases);
    benchmark::Shutdown();
    return 0;
}
