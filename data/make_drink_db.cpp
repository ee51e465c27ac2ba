// Turns a drink list in the reviewable text format (described at the top of drinks.txt) into a
// drink database file with the two tables the program reads.
// Usage: make_drink_db INPUT.txt OUTPUT.ROL

#include "quantities/quantities.h"
#include "store/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The program keeps a drink's lines in tables of 24. The bundled list stays within 2000 drinks;
// the benchmarks' generated lists raise that with --max-drinks.
constexpr int kMaxLinesPerDrink = 24;
constexpr int kDefaultMaxDrinks = 2000;

// The unit may be empty, for a line with no measure; read_ingredient_line refuses an empty
// ingredient.
struct IngredientLine {
    double quantity = 0;
    QString unit;
    QString ingredient;
};

struct Drink {
    QString name;
    // Unset means the drink had no such line and ends up as NULL in the table. A key with nothing
    // after its colon still sets the field.
    std::optional<QString> directions;
    std::optional<QString> comments;
    std::vector<IngredientLine> lines;
};

// Carries the input line's number, counted from 1, up to main. It derives from runtime_error, so
// main has to catch it ahead of std::exception or the number would be lost from the message.
class InputError : public std::runtime_error {
public:
    InputError(int line_number, const QString& message)
        : std::runtime_error(message.toStdString()), line_number_(line_number) {}
    int line_number() const { return line_number_; }

private:
    int line_number_;
};

bool is_known_unit(const QString& unit) {
    if (unit.isEmpty())
        return true;
    // Only the stored spelling is accepted, so the file holds exactly what the editor would store.
    const std::string text = unit.toStdString();
    const auto info = quantities::find_unit(text);
    // A hit in find_unit is not enough: the text has to equal the stored spelling of the unit
    // found.
    return info && info->stored == text;
}

// Parse_Quantity quietly reads anything odd as 0; a typo in the list should stop the build instead.
double read_quantity(const QString& text, int line_number) {
    // Takes "2", "2.", "2.5" and ".5", but no sign, no lone point and no empty text.
    static const QRegularExpression decimal(QStringLiteral(R"(^(\d+(\.\d*)?|\.\d+)$)"));
    // For "1 1/2" the groups are "1 ", "1" and "2"; the whole part may be missing, as in "3/4".
    static const QRegularExpression mixed(QStringLiteral(R"(^(\d+ +)?(\d+)/(\d+)$)"));
    bool well_formed = decimal.match(text).hasMatch();
    if (!well_formed) {
        const auto m = mixed.match(text);
        if (m.hasMatch()) {
            const int numerator = m.captured(2).toInt();
            const int denominator = m.captured(3).toInt();
            // Only proper fractions pass: "2/4" does, "3/2", "0/4" and "1/3" do not. Digits too
            // long for an int come out of toInt as 0, which these tests refuse as well.
            well_formed = (denominator == 2 || denominator == 4 || denominator == 8) &&
                          numerator > 0 && numerator < denominator;
        }
    }
    if (!well_formed)
        throw InputError(line_number,
                         QStringLiteral("quantity '%1' is not a decimal or a mixed number "
                                        "in halves, quarters or eighths")
                             .arg(text));
    return quantities::Parse_Quantity(text.toStdString());
}

IngredientLine read_ingredient_line(const QString& value, int line_number) {
    // Empty fields are kept, so "2 | | Lime" still counts as three, with an empty unit. An
    // ingredient name cannot hold a '|', since that would make a fourth field.
    const QStringList fields = value.split(QLatin1Char('|'));
    if (fields.size() != 3)
        throw InputError(line_number, QStringLiteral("an ingredient line needs 3 fields "
                                                     "'QUANTITY | UNIT | INGREDIENT', found %1")
                                          .arg(fields.size()));
    IngredientLine line;
    line.quantity = read_quantity(fields[0].trimmed(), line_number);
    line.unit = fields[1].trimmed();
    line.ingredient = fields[2].trimmed();
    if (!is_known_unit(line.unit))
        throw InputError(line_number,
                         QStringLiteral("unit '%1' is not one of oz, cup, dash, gallon, "
                                        "pint, quart, tsp, Cat or empty")
                             .arg(line.unit));
    if (line.ingredient.isEmpty())
        throw InputError(line_number,
                         QStringLiteral("an ingredient line needs an ingredient name"));
    return line;
}

void set_once(std::optional<QString>& field, const QString& value, const QString& key,
              int line_number) {
    // Tests whether the field was set, not whether it has text, so an empty first line also rules
    // out a second one.
    if (field)
        throw InputError(line_number,
                         QStringLiteral("a second '%1:' line for the same drink").arg(key));
    field = value;
}

// Reads line by line with one piece of state, in_block: a 'drink:' line opens a block, a blank
// line closes it, and the lines between go to the last drink in the list. The first error throws,
// so the caller gets the whole list or nothing. Text without drinks gives an empty list, and
// repeated names are not checked here.
std::vector<Drink> parse_drinks(const QString& text, int max_drinks) {
    std::vector<Drink> drinks;
    bool in_block = false;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int line_number = i + 1;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Only a '#' in the first column makes a comment; later in a line it is ordinary text.
        // Being skipped before the blank-line test, a comment does not end the block it stands in.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed().isEmpty()) {
            in_block = false;
            continue;
        }

        // The line is cut at its first colon, so "directions: Note: stir" keeps "Note: stir" as
        // its value.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            throw InputError(line_number, QStringLiteral("expected 'key: value'"));
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();

        if (key == QLatin1String("drink")) {
            if (in_block)
                throw InputError(line_number,
                                 QStringLiteral("a new drink must follow a blank line"));
            if (value.isEmpty())
                throw InputError(line_number, QStringLiteral("drink without name"));
            // Tested before the drink is added, so exactly max_drinks are accepted and the next
            // one is refused.
            if (static_cast<int>(drinks.size()) == max_drinks)
                throw InputError(line_number,
                                 QStringLiteral("more than %1 drinks").arg(max_drinks));
            drinks.push_back(Drink{value, {}, {}, {}});
            in_block = true;
            continue;
        }
        // Comes before the block test, so that a misspelt key, even 'drink' itself, is reported by
        // name and not as a missing drink.
        if (key != QLatin1String("line") && key != QLatin1String("directions") &&
            key != QLatin1String("comments"))
            throw InputError(line_number, QStringLiteral("unknown key '%1'").arg(key));
        if (!in_block)
            throw InputError(
                line_number,
                QStringLiteral("drink without name: a block must start with 'drink:'"));

        // An open block means a drink has been added, so back() has one to return. The reference
        // lasts for this line only, as adding another drink may move the vector's storage.
        Drink& drink = drinks.back();
        if (key == QLatin1String("line")) {
            if (static_cast<int>(drink.lines.size()) == kMaxLinesPerDrink)
                throw InputError(line_number,
                                 QStringLiteral("more than %1 ingredient lines for '%2'")
                                     .arg(kMaxLinesPerDrink)
                                     .arg(drink.name));
            drink.lines.push_back(read_ingredient_line(value, line_number));
        } else if (key == QLatin1String("directions")) {
            set_once(drink.directions, value, key, line_number);
        } else {
            set_once(drink.comments, value, key, line_number);
        }
    }
    return drinks;
}

QVariant text_or_null(const std::optional<QString>& text) {
    // A QVariant that has a type but no value is bound as SQL NULL.
    return text ? QVariant(*text) : QVariant(QMetaType::fromType<QString>());
}

void run(QSqlQuery& query, const QString& what) {
    if (!query.exec())
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(what, query.lastError().text()).toStdString());
}

void write_database(const std::vector<Drink>& drinks, const QString& path) {
    const QString connection = QStringLiteral("make_drink_db");
    {
        // The inner block ends the life of the queries and of this handle before drop_connection
        // is called below; Qt wants none in use when a connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error(
                ("cannot create " + path + ": " + db.lastError().text()).toStdString());

        QSqlQuery query(db);
        // The tables must exist before the inserts are prepared, because SQLite resolves table and
        // column names at that point.
        for (const QString& ddl : store::schema_statements()) {
            if (!query.exec(ddl))
                throw std::runtime_error(
                    ("creating tables: " + query.lastError().text()).toStdString());
        }

        // One transaction for all rows spares SQLite a commit to disk per insert, which would
        // dominate the time for a long list.
        if (!db.transaction())
            throw std::runtime_error(
                ("starting the transaction: " + db.lastError().text()).toStdString());
        QSqlQuery drink_insert(db);
        // Directions go to Instructions and comments to Tapwright.
        drink_insert.prepare(
            QStringLiteral("INSERT INTO Rolodex (Drink_Index, Drink_Name, Instructions, "
                           "Tapwright, \"Tried?\") VALUES (?, ?, ?, ?, 0)"));
        QSqlQuery line_insert(db);
        line_insert.prepare(QStringLiteral("INSERT INTO Ingredients (Drink_Index, Quantity, Unit, "
                                           "Ingredient) VALUES (?, ?, ?, ?)"));

        // Rows go in drink order and line order: the program reads both tables in stored order.
        int index = 0;
        for (const Drink& drink : drinks) {
            // Numbers start at 1 and follow the list; the same number in both tables ties a line
            // to its drink, so the third drink and all its lines carry 3.
            ++index;
            drink_insert.bindValue(0, index);
            drink_insert.bindValue(1, drink.name);
            drink_insert.bindValue(2, text_or_null(drink.directions));
            drink_insert.bindValue(3, text_or_null(drink.comments));
            run(drink_insert, QStringLiteral("inserting drink %1").arg(index));
            for (const IngredientLine& line : drink.lines) {
                line_insert.bindValue(0, index);
                line_insert.bindValue(1, line.quantity);
                line_insert.bindValue(2, line.unit);
                line_insert.bindValue(3, line.ingredient);
                run(line_insert, QStringLiteral("inserting a line of drink %1").arg(index));
            }
        }
        // Built after the rows, each index is made in one pass instead of being updated at every
        // insert.
        for (const QString& ddl : store::index_statements()) {
            if (!query.exec(ddl))
                throw std::runtime_error(
                    ("creating an index: " + query.lastError().text()).toStdString());
        }
        if (!db.commit())
            throw std::runtime_error(("committing: " + db.lastError().text()).toStdString());
    }
    store::drop_connection(connection);
}

} // namespace

// Returns 0 on success, 1 when reading or writing fails, and 2 for wrong arguments.
int main(int argc, char* argv[]) {
    // The SQLite driver is a plugin, and plugins are found through the application object.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    int max_drinks = kDefaultMaxDrinks;
    if (args.size() == 5 && args[1] == QLatin1String("--max-drinks")) {
        // Text that is no number becomes 0 and so ends in the usage message below. Taking out the
        // option and its value leaves the two paths at positions 1 and 2 in either form of the
        // call.
        max_drinks = args[2].toInt();
        args.remove(1, 2);
    }
    if (args.size() != 3 || max_drinks < 1) {
        std::fprintf(stderr, "usage: make_drink_db [--max-drinks N] INPUT.txt OUTPUT.ROL\n");
        return 2;
    }
    const QString input_path = args[1];
    const std::filesystem::path output = args[2].toStdString();
    // Beside the output, hence on the same file system, so the final rename needs no copying.
    const std::filesystem::path temporary = output.string() + ".tmp";

    try {
        // Removing the old file first means a failed run never leaves a stale database looking
        // current.
        std::filesystem::remove(output);
        // A leftover from an interrupted run would be opened as an existing database, with its old
        // tables and rows.
        std::filesystem::remove(temporary);

        QFile input(input_path);
        if (!input.open(QIODevice::ReadOnly))
            throw std::runtime_error(
                ("cannot read " + input_path + ": " + input.errorString()).toStdString());
        // The whole list is parsed before any database file is created, so a typo costs no
        // writing.
        const std::vector<Drink> drinks =
            parse_drinks(QString::fromUtf8(input.readAll()), max_drinks);

        write_database(drinks, QString::fromStdString(temporary.string()));
        // The output name appears only now, when the data is committed and the connection dropped.
        std::filesystem::rename(temporary, output);
        return 0;
    } catch (const InputError& e) {
        std::fprintf(stderr, "make_drink_db: %s:%d: %s\n", qPrintable(input_path), e.line_number(),
                     e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_drink_db: %s\n", e.what());
    }
    std::error_code ignored;
    // Reached only after an error. This form of remove reports through its argument instead of
    // throwing, which matters outside the try block, and a file that was never created is no error
    // to it.
    std::filesystem::remove(temporary, ignored);
    return 1;
}
