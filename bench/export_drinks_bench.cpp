// Export Drinks of every drink as JSON-LD, as the user waits for it, beside a plain writer of the
// same bytes.
//   export_drinks_bench DATABASE [DATABASE ...]
//
// Program: the whole program on a copy of the file, its main window shown; File > Export Drinks
// opens the export dialog over it, "All drinks" and JSON-LD are chosen, and the time runs from
// Export pressed, the file named (as the file dialog would), until the file is in place and the
// last paint that leaves the main window alone on screen is done; the progress dialog shows as it
// does for the user. Floor: the rows of both tables read in drink order on SQLite's C API, the
// same recipes written as JSON text into a buffer written a megabyte at a time with write(2),
// then fsync(2), as the program's file is synced before it replaces the old one. The recipes'
// ingredient texts come from the program's own quantity formatting: no plainer means gives those
// bytes. The floor checks that its file equals the program's byte for byte.
#include "draw_wait.h"
#include "exchange/export_drinks.h"
#include "program_copy.h"
#include "scripted_dialogs.h"
#include "store/drink_text.h"
#include "store_bench.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QPushButton>
#include <QRadioButton>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <map>
#include <span>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kTarget = 1.5;

QByteArray digest_of(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The file each side last wrote, by case name, for the summary to compare.
std::map<std::string, QByteArray>& digests() {
    static std::map<std::string, QByteArray> all;
    return all;
}

void export_window(benchmark::State& state, const QString& database, const std::string& label) {
    testing_support::ScopedScriptedDialogs boxes;
    bench::ProgramCopy copy(database);
    if (!copy.opened()) {
        state.SkipWithError("the program did not open the drink file");
        return;
    }
    const QString path = copy.file_path(QStringLiteral("drinks.jsonld"));
    shell::view_drink& main_window = copy.main_window();
    for (auto _ : state) {
        state.PauseTiming();
        // A dialog of an earlier round, closed, goes before the menu makes the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        boxes->save_paths.push_back(path);
        main_window.m_export_drinks->trigger();
        auto* window = main_window.findChild<exchange::ExportDrinks*>();
        if (!window) {
            state.SkipWithError("File > Export Drinks showed no dialog");
            break;
        }
        bench::until_exposed(*window);
        window->o_all_drinks->setChecked(true);
        window->o_json_ld->setChecked(true);
        state.ResumeTiming();
        window->b_export->click();
        bench::until_drawn();
    }
    if (!boxes->shown.empty() &&
        boxes->shown.back().kind != testing_support::ShownBox::Kind::SaveFile)
        state.SkipWithError("the export told of a failure");
    digests()["Program_Export/" + label] = digest_of(path);
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
}

// JSON text into a std::string, the plain way.
class Json {
public:
    std::string out;

    void raw(std::string_view text) { out += text; }
    void string(std::string_view text) {
        out += '"';
        for (const char ch : text) {
            const auto c = static_cast<unsigned char>(ch);
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 15];
                } else {
                    out += ch;
                }
            }
        }
        out += '"';
    }
    void number(double value) {
        if (!std::isfinite(value))
            value =
                std::isnan(value) ? 0.0 : std::copysign(std::numeric_limits<double>::max(), value);
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        out.append(buffer, end);
    }
    // A stored text as it stands, a null as null.
    void text_or_null(std::string_view text, bool null) {
        if (null)
            raw("null");
        else
            string(text);
    }
    void text_or_null(sqlite3_stmt* row, int column);
};

std::string_view column_text(sqlite3_stmt* s, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return bytes ? std::string_view(bytes, std::size_t(sqlite3_column_bytes(s, column)))
                 : std::string_view();
}

void Json::text_or_null(sqlite3_stmt* row, int column) {
    text_or_null(column_text(row, column), sqlite3_column_type(row, column) == SQLITE_NULL);
}

std::string_view trimmed(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

struct Line {
    double quantity;
    std::string unit;
    std::string ingredient;
    bool quantity_null, unit_null, ingredient_null;
};

// One drink as the export writes it.
void write_drink(Json& json, sqlite3_stmt* drink, std::span<const Line> lines) {
    const std::string_view name = column_text(drink, 1);
    const std::string_view directions = column_text(drink, 2);
    const std::string_view comments = column_text(drink, 3);
    json.raw("{\"@context\":[\"https://schema.org\",{\"tapwright\":");
    json.string("https://example.org/tapwright/");
    json.raw("}],\"@type\":\"Recipe\",\"name\":");
    json.string(name);
    json.raw(",");
    if (!trimmed(comments).empty()) {
        json.raw("\"description\":");
        json.string(comments);
        json.raw(",");
    }
    json.raw("\"recipeIngredient\":[");
    bool first = true;
    for (const Line& line : lines) {
        if (line.unit == "Cat")
            continue;
        if (!first)
            json.raw(",");
        json.string(store::listed_line(line.quantity, QString::fromStdString(line.unit),
                                       QString::fromStdString(line.ingredient), 1,
                                       quantities::UnitSystem::English)
                        .toStdString());
        first = false;
    }
    json.raw("],\"recipeInstructions\":[");
    first = true;
    std::string_view rest = directions;
    while (true) {
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view step = trimmed(rest.substr(0, end));
        if (!step.empty()) {
            json.raw(first ? "{\"@type\":\"HowToStep\",\"text\":"
                           : ",{\"@type\":\"HowToStep\",\"text\":");
            json.string(step);
            json.raw("}");
            first = false;
        }
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + (rest.substr(end, 2) == "\r\n" ? 2 : 1));
    }
    json.raw("],");
    first = true;
    for (const Line& line : lines) {
        if (line.unit != "Cat")
            continue;
        json.raw(first ? "\"recipeCategory\":[" : ",");
        json.string(line.ingredient);
        first = false;
    }
    if (!first)
        json.raw("],");
    json.raw("\"tapwright:lines\":[");
    first = true;
    for (const Line& line : lines) {
        json.raw(first ? "{\"quantity\":" : ",{\"quantity\":");
        if (line.quantity_null)
            json.raw("null");
        else
            json.number(line.quantity);
        json.raw(",\"unit\":");
        json.text_or_null(line.unit, line.unit_null);
        json.raw(",\"ingredient\":");
        json.text_or_null(line.ingredient, line.ingredient_null);
        json.raw("}");
        first = false;
    }
    json.raw("],");
    if (sqlite3_column_type(drink, 1) == SQLITE_NULL)
        json.raw("\"tapwright:name\":null,");
    json.raw("\"tapwright:directions\":");
    json.text_or_null(drink, 2);
    json.raw(",\"tapwright:comments\":");
    json.text_or_null(drink, 3);
    json.raw(sqlite3_column_type(drink, 4) == SQLITE_NULL ? ",\"tapwright:tried\":null,"
             : sqlite3_column_int(drink, 4) != 0          ? ",\"tapwright:tried\":true,"
                                                          : ",\"tapwright:tried\":false,");
    json.raw("\"tapwright:rating\":");
    json.text_or_null(drink, 5);
    json.raw("}");
}

void plain_writer(benchmark::State& state, const QString& database, const std::string& label) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("floor.ROL"));
    QFile::copy(database, copy);
    const QString path = dir.filePath(QStringLiteral("floor.jsonld"));
    const QByteArray file_name = path.toLocal8Bit();
    sqlite3* db = nullptr;
    sqlite3_open_v2(copy.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Held for the run, as the program holds its file.
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* drinks = nullptr;
        sqlite3_stmt* lines = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT Drink_Index, Drink_Name, Instructions, Tapwright, \"Tried?\", "
                           "Rating FROM Rolodex ORDER BY Drink_Index, rowid",
                           -1, &drinks, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT Drink_Index, Quantity, Unit, Ingredient FROM Ingredients "
                           "ORDER BY Drink_Index, rowid",
                           -1, &lines, nullptr);
        const int fd = ::open(file_name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Written a megabyte at a time, the buffer kept: the quickest plain way.
        const auto flush = [fd](std::string& bytes) {
            std::size_t done = 0;
            while (done < bytes.size()) {
                const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
                if (n <= 0)
                    break;
                done += std::size_t(n);
            }
            bytes.clear();
        };
        Json json;
        json.raw("[");
        bool line_ready = sqlite3_step(lines) == SQLITE_ROW;
        std::vector<Line> held; // kept from drink to drink, with the room of its texts
        std::size_t lines_held = 0;
        int count = 0;
        int last = std::numeric_limits<int>::min();
        while (sqlite3_step(drinks) == SQLITE_ROW) {
            const int index = sqlite3_column_int(drinks, 0);
            if (index == last)
                continue;
            last = index;
            while (line_ready && sqlite3_column_int(lines, 0) < index)
                line_ready = sqlite3_step(lines) == SQLITE_ROW;
            lines_held = 0;
            while (line_ready && sqlite3_column_int(lines, 0) == index) {
                if (lines_held == held.size())
                    held.emplace_back();
                Line& line = held[lines_held++];
                const int quantity_type = sqlite3_column_type(lines, 1);
                line.quantity_null = quantity_type == SQLITE_NULL;
                // The main window reads a text where a number belongs as 0.
                line.quantity = quantity_type == SQLITE_INTEGER || quantity_type == SQLITE_FLOAT
                                    ? sqlite3_column_double(lines, 1)
                                    : 0.0;
                line.unit_null = sqlite3_column_type(lines, 2) == SQLITE_NULL;
                line.unit.assign(column_text(lines, 2));
                line.ingredient_null = sqlite3_column_type(lines, 3) == SQLITE_NULL;
                line.ingredient.assign(column_text(lines, 3));
                line_ready = sqlite3_step(lines) == SQLITE_ROW;
            }
            json.raw(count++ == 0 ? "\n" : ",\n");
            write_drink(json, drinks, {held.data(), lines_held});
            if (json.out.size() >= (1u << 20))
                flush(json.out);
        }
        json.raw("\n]\n");
        sqlite3_finalize(drinks);
        sqlite3_finalize(lines);
        flush(json.out);
        ::fsync(fd);
        ::close(fd);
    }
    sqlite3_close(db);
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    digests()["Floor_PlainWriter/" + label] = digest_of(path);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const std::vector<bench::NamedDatabase> databases =
        bench::databases_named(argc, argv, "export_drinks_bench");
    if (databases.empty())
        return 2;
    for (const auto& [database, label] : databases) {
        benchmark::RegisterBenchmark(("Program_Export/" + label).c_str(), export_window, database,
                                     label)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Floor_PlainWriter/" + label).c_str(), plain_writer, database,
                                     label)
            ->Unit(benchmark::kMillisecond);
    }
    bench::Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf(
        "\nSummary on %s (ms, median; both files fsynced)\n%-20s %10s %10s %6s %6s %6s  %s\n",
        QGuiApplication::platformName().toUtf8().constData(), "database", "program", "floor",
        "ratio", "target", "same", "verdict");
    for (const auto& [database, label] : databases) {
        const auto* program = collector.find("Program_Export/" + label);
        const auto* floor = collector.find("Floor_PlainWriter/" + label);
        if (!program || !floor)
            continue;
        const double ratio = program->ms / floor->ms;
        std::printf("%-20s %10.1f %10.1f %6.2f %6.1f %6s  %s\n", label.c_str(), program->ms,
                    floor->ms, ratio, kTarget,
                    digests()["Program_Export/" + label] == digests()["Floor_PlainWriter/" + label]
                        ? "yes"
                        : "NO",
                    ratio <= kTarget ? "met" : "missed");
    }
    benchmark::Shutdown();
    return 0;
}
