// Import Drinks as the user waits for it: a JSON-LD file of 10,000 recipes of 24 lines each into
// a guide of 100,000 drinks, beside the plainest way to do the same work.
//   import_drinks_bench GUIDE [--benchmark options]
//   import_drinks_bench GUIDE --peak program|floor RECIPES   (one import; prints its peak memory)
//
// Program: the whole program on a fresh copy of the guide, its main window showing drink 1;
// File > Import Drinks, the file chosen (as the file dialog would answer), the file read, the
// import window opened with every recipe weighed against the guide ("already in your guide") and
// drawn, Import clicked, until the first imported drink is on the main window and the windows'
// last paint is done. Floor: the file parsed with QJsonDocument, each line read by the program's
// own line reader (no plainer means gives the same rows), the guide's drinks read on SQLite's C
// API into a set of names and lines to compare with, the new rows inserted in one transaction
// with prepared statements, and the first new drink set on a plain window of labels, shown
// beforehand as the main window is, and drawn. Both on a fresh copy of the guide each time.
// Beside them: reading alone at 2,000 and 10,000 recipes, which should grow as the recipes do,
// and each side's peak resident memory, each in a process of its own.
#include "draw_wait.h"
#include "exchange/import_drinks.h"
#include "exchange/line_reader.h"
#include "exchange/recipe_reader.h"
#include "exposed.h"
#include "forms/import_drinks_form.h"
#include "forms/view_drink_form.h"
#include "platform/command3d.h"
#include "platform/twips.h"
#include "process_bench.h"
#include "program_copy.h"
#include "scripted_dialogs.h"
#include "store/drink_text.h"
#include "store_bench.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>
#include <map>
#include <sqlite3.h>
#include <string>
#include <unordered_set>

namespace {

constexpr int kRecipes = 10000;
constexpr int kSmallRecipes = 2000;
constexpr int kLines = 24;
constexpr double kTarget = 2.0;
constexpr double kMemoryTarget = 1.5;

// Files picks from both tables with an index taken modulo 8, so each must keep at least eight
// entries.
const char* const kUnits[] = {"oz", "ml", "dash", "tsp", "tbsp", "cup", "cl", "shot"};
const char* const kAmounts[] = {"1", "1 1/2", "½", "3/4", "2", "30", "0.25", "1-2"};

QString write_recipes(const QString& path, int count) {
    QJsonArray list;
    for (int r = 0; r < count; ++r) {
        QJsonArray lines;
        for (int k = 0; k < kLines; ++k)
            lines.append(QStringLiteral("%1 %2 Ingredient %3 of %4")
                             .arg(QString::fromUtf8(kAmounts[(r + k) % 8]),
                                  QLatin1String(kUnits[(r * 3 + k) % 8]))
                             .arg(k)
                             .arg(r));
        list.append(QJsonObject{
            {QStringLiteral("@type"), QStringLiteral("Recipe")},
            {QStringLiteral("name"), QStringLiteral("Imported drink %1").arg(r)},
            {QStringLiteral("recipeIngredient"), lines},
            {QStringLiteral("recipeInstructions"),
             QJsonArray{QJsonObject{{QStringLiteral("@type"), QStringLiteral("HowToStep")},
                                    {QStringLiteral("text"), QStringLiteral("Shake.")}},
                        QJsonObject{{QStringLiteral("@type"), QStringLiteral("HowToStep")},
                                    {QStringLiteral("text"), QStringLiteral("Strain.")}}}},
            {QStringLiteral("description"), QStringLiteral("A drink to measure with.")}});
    }
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(QJsonDocument(list).toJson(QJsonDocument::Compact));
    return path;
}

// The guide, and the recipe files: made once by the benchmark, named to a peak run.
struct Files {
    std::unique_ptr<QTemporaryDir> dir;
    QString guide;
    int guide_highest = 0; // the guide's highest drink number, after which the new ones come
    QString recipes;
    QString small;
    void make() {
        dir = std::make_unique<QTemporaryDir>();
        recipes = write_recipes(dir->filePath(QStringLiteral("recipes.json")), kRecipes);
        small = write_recipes(dir->filePath(QStringLiteral("small.json")), kSmallRecipes);
    }
};

// Built on the first call and shared afterwards. Both benchmarks call this before their timed
// loop, so generating the files is never measured.
Files& files() {
    static Files made;
    return made;
}

std::string_view column_text(sqlite3_stmt* s, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return bytes ? std::string_view(bytes, std::size_t(sqlite3_column_bytes(s, column)))
                 : std::string_view();
}

// What the file at `path` holds of the drinks after number `after`, every stored value as SQL
// writes it, as a digest: the two sides must have stored the same new drinks. The file must be
// closed by whoever wrote it.
QByteArray new_drinks_digest(const QString& path, int after) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const char* sql :
         {"SELECT Drink_Index, quote(Drink_Name), quote(Instructions), quote(Tapwright), "
          "quote(\"Tried?\"), quote(Rating) FROM Rolodex WHERE Drink_Index > ?1 "
          "ORDER BY Drink_Index, rowid",
          "SELECT Drink_Index, quote(Quantity), quote(Unit), quote(Ingredient) FROM Ingredients "
          "WHERE Drink_Index > ?1 ORDER BY Drink_Index, rowid"}) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &rows, nullptr);
        sqlite3_bind_int(rows, 1, after);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(rows); ++column) {
                const std::string_view text = column_text(rows, column);
                hash.addData(QByteArrayView(text.data(), qsizetype(text.size())));
                hash.addData("\x1f");
            }
            hash.addData("\x1e");
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return hash.result();
}

int highest_index(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* highest = nullptr;
    sqlite3_prepare_v2(db, "SELECT max(Drink_Index) FROM Rolodex", -1, &highest, nullptr);
    const int index = sqlite3_step(highest) == SQLITE_ROW ? sqlite3_column_int(highest, 0) : 0;
    sqlite3_finalize(highest);
    sqlite3_close(db);
    return index;
}

// The new drinks each side last stored, for the summary to compare.
std::map<std::string, QByteArray>& digests() {
    static std::map<std::string, QByteArray> all;
    return all;
}

// One import as the user makes it, from File > Import Drinks on the shown main window; false when
// it did not end with the first new drink on that window.
bool import_through_program(bench::ProgramCopy& copy, testing_support::ScriptedDialogs& boxes) {
    const int before = copy.store().Highest_Index;
    boxes.open_paths.push_back(files().recipes);
    copy.main_window().m_import_drinks->trigger();
    bench::until_drawn();
    exchange::ImportDrinks* window = copy.program().import_window();
    if (!window)
        return false;
    window->Import_Button->click();
    bench::until_drawn();
    return copy.store().Highest_Index == before + kRecipes &&
           copy.store().Current_Index == before + 1 &&
           copy.main_window().shown_drink_name() == QLatin1String("Imported drink 0");
}

void program_import(benchmark::State& state) {
    testing_support::ScopedScriptedDialogs boxes;
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = std::make_unique<bench::ProgramCopy>(files().guide);
        state.ResumeTiming();
        if (!copy->opened() || !import_through_program(*copy, *boxes))
            state.SkipWithError("the import did not show its first drink");
        state.PauseTiming();
        copy->store().database().Close_Drink_Database();
        digests()["program"] =
            new_drinks_digest(copy->file_path(store::kDatabaseFileName), files().guide_highest);
        copy.reset();
        state.ResumeTiming();
    }
    state.counters["recipes"] = kRecipes;
}

// The floor's window: a drink's name, lines, directions and comments as plain labels, the size
// of the main window.
class PlainDrinkWindow {
public:
    PlainDrinkWindow() {
        auto* layout = new QVBoxLayout(&window_);
        for (QLabel* label : {name_, lines_, directions_, comments_})
            layout->addWidget(label);
        window_.resize(
            platform::twips_size(forms::kViewDrinkClientWidth, forms::kViewDrinkClientHeight));
        window_.show();
        bench::until_exposed(window_);
    }
    void show(const QString& name, const QString& lines, const QString& directions,
              const QString& comments) {
        name_->setText(name);
        lines_->setText(lines);
        directions_->setText(directions);
        comments_->setText(comments);
        bench::until_drawn();
    }
    QString shown_name() const { return name_->text(); }

private:
    QWidget window_;
    QLabel* name_ = new QLabel(&window_);
    QLabel* lines_ = new QLabel(&window_);
    QLabel* directions_ = new QLabel(&window_);
    QLabel* comments_ = new QLabel(&window_);
};

void add_line(std::string& key, double quantity, std::string_view unit,
              std::string_view ingredient) {
    char number[32];
    key += '\x1d';
    key.append(number, std::size_t(std::snprintf(number, sizeof number, "%.17g", quantity)));
    key += '\x1e';
    key += unit;
    key += '\x1e';
    key += ingredient;
}

// The whole import the plainest way, on the guide file at `path`, the first new drink shown on
// `window`: the number of drinks it added.
int floor_import(const QString& recipes_path, const QString& path, PlainDrinkWindow& window) {
    QFile in(recipes_path);
    in.open(QIODevice::ReadOnly);
    const QJsonArray recipes = QJsonDocument::fromJson(in.readAll()).array();

    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);

    // The guide's drinks, each as its name and lines, in drink order.
    std::unordered_set<std::string> guide;
    int highest = 0;
    {
        sqlite3_stmt* drinks = nullptr;
        sqlite3_stmt* lines = nullptr;
        sqlite3_prepare_v2(db, "SELECT Drink_Index, Drink_Name FROM Rolodex ORDER BY Drink_Index",
                           -1, &drinks, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT Drink_Index, Quantity, Unit, Ingredient FROM Ingredients "
                           "ORDER BY Drink_Index, rowid",
                           -1, &lines, nullptr);
        bool line_ready = sqlite3_step(lines) == SQLITE_ROW;
        std::string key;
        while (sqlite3_step(drinks) == SQLITE_ROW) {
            const int index = sqlite3_column_int(drinks, 0);
            highest = std::max(highest, index);
            key.assign(column_text(drinks, 1));
            while (line_ready && sqlite3_column_int(lines, 0) < index)
                line_ready = sqlite3_step(lines) == SQLITE_ROW;
            while (line_ready && sqlite3_column_int(lines, 0) == index) {
                add_line(key, sqlite3_column_double(lines, 1), column_text(lines, 2),
                         column_text(lines, 3));
                line_ready = sqlite3_step(lines) == SQLITE_ROW;
            }
            guide.insert(key);
        }
        sqlite3_finalize(drinks);
        sqlite3_finalize(lines);
    }

    sqlite3_stmt* drink = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Rolodex (Drink_Index, Drink_Name, Instructions, Tapwright, "
                       "\"Tried?\", Rating) VALUES (?, ?, ?, ?, 0, '')",
                       -1, &drink, nullptr);
    sqlite3_prepare_v2(
        db, "INSERT INTO Ingredients (Drink_Index, Quantity, Unit, Ingredient) VALUES (?, ?, ?, ?)",
        -1, &line, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    int index = highest;
    QString first_name;
    QString first_lines;
    QString first_directions;
    QString first_comments;
    std::vector<exchange::ReadLine> read;
    std::string key;
    for (const QJsonValue& value : recipes) {
        const QJsonObject recipe = value.toObject();
        const QByteArray name = recipe.value(QLatin1String("name")).toString().toUtf8();
        QString steps;
        for (const QJsonValue& step : recipe.value(QLatin1String("recipeInstructions")).toArray()) {
            if (!steps.isEmpty())
                steps += QLatin1String("\r\n");
            steps += step.toObject().value(QLatin1String("text")).toString();
        }
        const QByteArray directions = steps.toUtf8();
        const QByteArray comments = recipe.value(QLatin1String("description")).toString().toUtf8();
        read.clear();
        key.assign(name.constData(), std::size_t(name.size()));
        for (const QJsonValue& text : recipe.value(QLatin1String("recipeIngredient")).toArray()) {
            const QByteArray utf8 = text.toString().toUtf8();
            // A recipe without a yield is for one serving; an amount too small to list goes
            // into dashes, and a weight at the head of the ingredient, as the guide stores them.
            exchange::ReadLine l = exchange::per_serving(
                exchange::read_plain_line({utf8.constData(), std::size_t(utf8.size())}), 0);
            l.ingredient = exchange::stored_ingredient(l);
            add_line(key, l.quantity, l.unit, l.ingredient);
            read.push_back(std::move(l));
        }
        if (guide.count(key))
            continue;
        if (++index == highest + 1) {
            first_name = QString::fromUtf8(name);
            for (const exchange::ReadLine& l : read) {
                const QString unit = QString::fromStdString(l.unit);
                if (store::is_hidden_line(unit))
                    continue;
                if (!first_lines.isEmpty())
                    first_lines += QLatin1Char('\n');
                first_lines +=
                    store::listed_line(l.quantity, unit, QString::fromStdString(l.ingredient), 1,
                                       quantities::UnitSystem::English);
            }
            first_directions = steps;
            first_comments = QString::fromUtf8(comments);
        }
        sqlite3_bind_int(drink, 1, index);
        sqlite3_bind_text(drink, 2, name.constData(), int(name.size()), SQLITE_STATIC);
        sqlite3_bind_text(drink, 3, directions.constData(), int(directions.size()), SQLITE_STATIC);
        sqlite3_bind_text(drink, 4, comments.constData(), int(comments.size()), SQLITE_STATIC);
        sqlite3_step(drink);
        sqlite3_reset(drink);
        for (const exchange::ReadLine& l : read) {
            sqlite3_bind_int(line, 1, index);
            sqlite3_bind_double(line, 2, l.quantity);
            sqlite3_bind_text(line, 3, l.unit.data(), int(l.unit.size()), SQLITE_STATIC);
            sqlite3_bind_text(line, 4, l.ingredient.data(), int(l.ingredient.size()),
                              SQLITE_STATIC);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(drink);
    sqlite3_finalize(line);
    sqlite3_close(db);
    window.show(first_name, first_lines, first_directions, first_comments);
    return index - highest;
}

void floor_parse_compare_insert(benchmark::State& state) {
    PlainDrinkWindow window;
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        const QString path = dir->filePath(QStringLiteral("floor.ROL"));
        QFile::copy(files().guide, path);
        state.ResumeTiming();
        added = floor_import(files().recipes, path, window);
        state.PauseTiming();
        digests()["floor"] = new_drinks_digest(path, files().guide_highest);
        dir.reset();
        state.ResumeTiming();
    }
    if (added != kRecipes || window.shown_name() != QLatin1String("Imported drink 0"))
        state.SkipWithError("the floor did not add every recipe and show the first");
    state.counters["recipes"] = added;
}

void reading(benchmark::State& state, const QString& path, int count) {
    for (auto _ : state) {
        const exchange::ReadResult result = exchange::read_recipe_file(path);
        if (int(result.recipes.size()) != count)
            state.SkipWithError("not every recipe was read");
    }
    state.counters["recipes"] = count;
}

// One import in this process, for its peak memory: the program through its windows, or the
// floor with its plain window.
int peak_run(const std::string& side) {
    testing_support::ScopedScriptedDialogs boxes;
    if (side == "program") {
        bench::ProgramCopy copy(files().guide);
        if (!copy.opened() || !import_through_program(copy, *boxes))
            return 1;
    } else {
        PlainDrinkWindow window;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("floor.ROL"));
        QFile::copy(files().guide, path);
        if (floor_import(files().recipes, path, window) != kRecipes)
            return 1;
    }
    std::printf("%ld\n", status_kib("VmHWM:"));
    return 0;
}

// The peak of each side, three runs each, alternating: the medians in MB.
std::pair<double, double> peaks(const char* self, const QString& guide) {
    std::vector<double> program;
    std::vector<double> floor;
    const auto scratch = bench::scratch_folder("import");
    for (int run = 0; run < 3; ++run) {
        for (const char* side : {"program", "floor"}) {
            // The child keeps pointers into its arguments until it is started.
            const std::vector<std::string> arguments{guide.toStdString(), "--peak", side,
                                                     files().recipes.toStdString()};
            bench::Child child(self, scratch, arguments, true);
            child.start();
            const std::string out = child.output();
            const bool ok = child.wait();
            (std::strcmp(side, "program") == 0 ? program : floor)
                .push_back(ok ? std::atof(out.c_str()) / 1024.0 : 0.0);
        }
    }
    std::filesystem::remove_all(scratch);
    return {bench::median_of(program), bench::median_of(floor)};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: import_drinks_bench GUIDE [--peak program|floor]\n");
        return 2;
    }
    files().guide = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    if (argc == 5 && std::strcmp(argv[2], "--peak") == 0) {
        files().recipes = QString::fromLocal8Bit(argv[4]);
        return peak_run(argv[3]);
    }
    files().make();
    files().guide_highest = highest_index(files().guide);

    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Program_Import", program_import)->Unit(ms)->Iterations(3);
    benchmark::RegisterBenchmark("Floor_Import", floor_parse_compare_insert)
        ->Unit(ms)
        ->Iterations(3);
    benchmark::RegisterBenchmark("Reading/2000", reading, files().small, kSmallRecipes)->Unit(ms);
    benchmark::RegisterBenchmark("Reading/10000", reading, files().recipes, kRecipes)->Unit(ms);
    bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    const auto* program = collector.find("Program_Import/iterations:3");
    const auto* floor = collector.find("Floor_Import/iterations:3");
    std::printf("\nSummary on %s: %d recipes of %d lines into %s\n",
                QGuiApplication::platformName().toUtf8().constData(), kRecipes, kLines,
                QFileInfo(files().guide).fileName().toUtf8().constData());
    std::printf("%-28s %10s %10s %6s %6s  %s\n", "", "program", "floor", "ratio", "target",
                "verdict");
    if (program && floor) {
        const double ratio = program->ms / floor->ms;
        std::printf("%-28s %10.1f %10.1f %6.2f %6.1f  %s\n", "import, ms", program->ms, floor->ms,
                    ratio, kTarget, ratio <= kTarget ? "met" : "missed");
        std::printf("%-28s %s\n", "same new drinks stored",
                    !digests()["program"].isEmpty() && digests()["program"] == digests()["floor"]
                        ? "yes"
                        : "NO");
    }
    const auto* small = collector.find("Reading/2000");
    const auto* large = collector.find("Reading/10000");
    if (small && large) {
        const double growth = (large->ms / kRecipes) / (small->ms / kSmallRecipes);
        std::printf("%-28s %10.1f %10.1f %6.2f %6.1f  %s\n", "reading 10000 / 2000, ms", large->ms,
                    small->ms, growth, 1.2,
                    growth <= 1.2 ? "met (linear)" : "missed (grows faster)");
    }
    const auto [program_mb, floor_mb] =
        peaks(QCoreApplication::applicationFilePath().toLocal8Bit().constData(), files().guide);
    const double memory_ratio = floor_mb > 0 ? program_mb / floor_mb : 0;
    std::printf("%-28s %10.1f %10.1f %6.2f %6.1f  %s\n", "peak resident memory, MB", program_mb,
                floor_mb, memory_ratio, kMemoryTarget,
                memory_ratio <= kMemoryTarget && program_mb > 0 && floor_mb > 0 ? "met" : "missed");
    std::printf(
        "(reading: the time per recipe at 10000 beside that at 2000, linear when near 1)\n");
    benchmark::Shutdown();
    return 0;
}
