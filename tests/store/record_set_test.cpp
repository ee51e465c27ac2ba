// Record sets over a real drink file: criteria match their values literally, finds move only
// on success, and edits land in the row they were started on.
#include "store/drink_database.h"
#include "store/store_error.h"
#include "store/text_matching.h"
#include "test_database.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <sqlite3.h>

// Runs record sets against a small SQLite file that is written afresh before each test function,
// so a test may change rows freely. Tests search with a Criterion, through matching_drinks or step
// by step with find_first and find_next, and read fields at the current row. Writes go through
// edit or add_new, then set_field, then update. Some tests then close the database and query the
// file directly, to see what was stored and not what the record set holds. The walk tests put
// other searches and writes between two steps, because rows read ahead must not be handed out
// stale.
Q_DECLARE_METATYPE(store::Criterion)

using namespace store;
using testing_support::TestDrink;
using testing_support::TestLine;

namespace {

// Names that carry every character with a meaning in SQL text or in patterns, each beside a
// near twin that a loose match would also catch.
const std::vector<TestDrink> kAwkwardDrinks = {
    {1, QStringLiteral("Say \"When\""), {}, {}, false, {}},
    {2, QStringLiteral("Say When"), {}, {}, false, {}},
    {3, QStringLiteral("100% Agave"), {}, {}, false, {}},
    {4, QStringLiteral("1000 Agave"), {}, {}, false, {}},
    {5, QStringLiteral("Gin_Fizz"), {}, {}, false, {}},
    {6, QStringLiteral("GinXFizz"), {}, {}, false, {}},
    {7, QStringLiteral("Star*"), {}, {}, false, {}},
    {8, QStringLiteral("Stars"), {}, {}, false, {}},
    {9, QStringLiteral("Why?"), {}, {}, false, {}},
    {10, QStringLiteral("Why!"), {}, {}, false, {}},
    {11, QStringLiteral("No#1"), {}, {}, false, {}},
    {12, QStringLiteral("No 1"), {}, {}, false, {}},
    {13, QStringLiteral("[Bracket]"), {}, {}, false, {}},
    {14, QStringLiteral("Bracket"), {}, {}, false, {}},
    {15, QStringLiteral("Back\\Slash"), {}, {}, false, {}},
    {16, QStringLiteral("BackSlash"), {}, {}, false, {}},
    {17, QStringLiteral("O'Brien's"), {}, {}, false, {}},
    {18, QVariant(), {}, {}, false, {}},
};

// Walks to the end and returns the numbers in the order found, or an empty list when nothing
// matches. As a failed find keeps its position, the record set is left on the last match.
QList<int> matching_drinks(RecordSet& rows, const Criterion& criterion) {
    QList<int> found;
    rows.find_first(criterion);
    while (!rows.no_match()) {
        found.append(rows.field(QStringLiteral("drink_index")).toInt());
        rows.find_next(criterion);
    }
    return found;
}

// Counts the statements that a connection starts, for as long as it lives.
class StatementCount {
public:
    // The driver hands out its handle as a QVariant that holds a sqlite3 pointer, so constData()
    // is the address of that pointer and has to be read through once. The cast fits only Qt's
    // SQLite driver.
    explicit StatementCount(const QSqlDatabase& connection)
        : handle_(*static_cast<sqlite3* const*>(connection.driver()->handle().constData())) {
        // SQLite keeps the address of this object and passes it back to seen, which is static
        // because the callback is a plain C function.
        sqlite3_trace_v2(handle_, SQLITE_TRACE_STMT, &StatementCount::seen, this);
    }
    ~StatementCount() { sqlite3_trace_v2(handle_, 0, nullptr, nullptr); }
    // A copy would have another address than the one SQLite holds: it would count nothing, and its
    // destructor would end the counting of the first.
    StatementCount(const StatementCount&) = delete;
    StatementCount& operator=(const StatementCount&) = delete;

    // Returns the count since the last call and starts again from 0, so a test can drop the
    // statements of its own preparations.
    int take() { return std::exchange(count_, 0); }

private:
    // Only SQLITE_TRACE_STMT was asked for, so the event code needs no check. A prepared statement
    // run again counts again; fetching further rows from it does not.
    static int seen(unsigned, void* self, void*, void*) {
        ++static_cast<StatementCount*>(self)->count_;
        return 0;
    }
    sqlite3* handle_;
    int count_ = 0;
};

} // namespace

class RecordSetTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path_;
    // Declared after dir_ and so destroyed before it, which means the database is gone by the time
    // the temporary folder is deleted.
    DrinkDatabase db_;

private Q_SLOTS:
    void init() {
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("TPW77.ROL"));
        // The name is the same for every test, so the rows an earlier test left must go first. A
        // missing file, as on the first run, is no error.
        QFile::remove(path_);
        // The lines of drink 1 have a line of drink 2 between them, so find_next has to skip one.
        // "500 cream" is the near twin that "0%" would catch if the percent sign were a wildcard.
        const std::vector<TestLine> lines = {
            {1, 1.0, QStringLiteral("oz"), QStringLiteral("50% cream")},
            {2, 2.0, QStringLiteral("oz"), QStringLiteral("500 cream")},
            {1, 1.0, QStringLiteral("Dash"), QStringLiteral("Bitters")},
        };
        QString error;
        QVERIFY2(testing_support::write_test_database(path_, kAwkwardDrinks, lines, &error),
                 qPrintable(error));
        db_.Open_Drink_Database(path_);
    }
    // Some tests have already closed the database themselves, so they count on a second close
    // doing no harm.
    void cleanup() { db_.Close_Drink_Database(); }

    void criteria_match_literally_data() {
        // A column type has to be known to Qt's metatype system, which is why Criterion is
        // declared to it at the top.
        QTest::addColumn<Criterion>("criterion");
        QTest::addColumn<QList<int>>("expected");
        const QString name = QStringLiteral("drink_name");
        QTest::newRow("equals quote")
            << Criterion::equals(name, QStringLiteral("Say \"When\"")) << QList<int>{1};
        // Field name and value both differ in case from what the file holds, and both must still
        // match.
        QTest::newRow("equals ignores case")
            << Criterion::equals(QStringLiteral("DRINK_NAME"), QStringLiteral("say \"when\""))
            << QList<int>{1};
        QTest::newRow("equals percent")
            << Criterion::equals(name, QStringLiteral("100% Agave")) << QList<int>{3};
        QTest::newRow("equals underscore")
            << Criterion::equals(name, QStringLiteral("Gin_Fizz")) << QList<int>{5};
        QTest::newRow("equals star")
            << Criterion::equals(name, QStringLiteral("Star*")) << QList<int>{7};
        QTest::newRow("equals apostrophe")
            << Criterion::equals(name, QStringLiteral("O'Brien's")) << QList<int>{17};
        // "Say" begins two of the names but equals neither, so the expected list is empty.
        QTest::newRow("equals no partial")
            << Criterion::equals(name, QStringLiteral("Say")) << QList<int>{};
        QTest::newRow("contains quote")
            << Criterion::contains(name, QStringLiteral("\"W")) << QList<int>{1};
        // As a wildcard the percent sign would match each name that isn't null. Taken literally,
        // it is found in "100% Agave" alone.
        QTest::newRow("contains percent")
            << Criterion::contains(name, QStringLiteral("%")) << QList<int>{3};
        QTest::newRow("contains underscore")
            << Criterion::contains(name, QStringLiteral("n_f")) << QList<int>{5};
        QTest::newRow("contains star")
            << Criterion::contains(name, QStringLiteral("*")) << QList<int>{7};
        QTest::newRow("contains question")
            << Criterion::contains(name, QStringLiteral("?")) << QList<int>{9};
        QTest::newRow("contains hash")
            << Criterion::contains(name, QStringLiteral("#")) << QList<int>{11};
        // An open bracket with no closing one, which in a pattern could start a character set. It
        // is also matched without regard to case, since the name has "[B".
        QTest::newRow("contains bracket")
            << Criterion::contains(name, QStringLiteral("[b")) << QList<int>{13};
        QTest::newRow("contains backslash")
            << Criterion::contains(name, QStringLiteral("k\\s")) << QList<int>{15};
        QTest::newRow("contains ignores case")
            << Criterion::contains(name, QStringLiteral("AGAVE")) << QList<int>{3, 4};
        // Row 18 has a null name and must still be found, so this criterion can't be a text match
        // on some field.
        QTest::newRow("every row")
            << Criterion::any()
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
        QTest::newRow("number") << Criterion::drink_number(12) << QList<int>{12};
    }
    void criteria_match_literally() {
        QFETCH(Criterion, criterion);
        QFETCH(QList<int>, expected);
        QCOMPARE(matching_drinks(db_.drinks(), criterion), expected);
    }

    // SQLite's own LIKE and NOCASE fold A to Z only.
    void case_folding_covers_accented_letters() {
        // Closed before the file is replaced, so that the connection doesn't go on working with
        // the removed one.
        db_.Close_Drink_Database();
        QFile::remove(path_);
        const std::vector<TestDrink> drinks = {
            {1, QStringLiteral("Creme Brulee"), {}, {}, false, {}},
            {2, QStringLiteral("Crème de Cacao"), {}, {}, false, {}},
            {3, QStringLiteral("ÉCLAIR"), {}, {}, false, {}},
            // Letters outside ASCII that fold into it: the long s and the Kelvin sign.
            {4, QStringLiteral("\u017Four Cherry"), {}, {}, false, {}},
            {5, QStringLiteral("\u212Aiwi Cream"), {}, {}, false, {}},
            {6, QStringLiteral("Caf\u00e9 Mule"), {}, {}, false, {}},
        };
        QVERIFY(testing_support::write_test_database(path_, drinks, {}));
        db_.Open_Drink_Database(path_);
        const QString name = QStringLiteral("drink_name");
        // Case is folded but accents are kept: "CRÈME" finds drink 2 and not "Creme Brulee", and
        // "crem" below finds drink 1 and not "Crème de Cacao".
        QCOMPARE(matching_drinks(db_.drinks(), Criterion::contains(name, QStringLiteral("CRÈME"))),
                 QList<int>{2});
        QCOMPARE(matching_drinks(db_.drinks(), Criterion::contains(name, QStringLiteral("crem"))),
                 QList<int>{1});
        QCOMPARE(matching_drinks(db_.drinks(), Criterion::contains(name, QStringLiteral("éclair"))),
                 QList<int>{3});
        QCOMPARE(matching_drinks(db_.drinks(),
                                 Criterion::equals(name, QStringLiteral("CRÈME DE CACAO"))),
                 QList<int>{2});
        // Plain words, one after another on the same statement, against text of either kind.
        QCOMPARE(matching_drinks(db_.drinks(), Criterion::contains(name, QStringLiteral("SOUR"))),
                 QList<int>{4});
        QCOMPARE(matching_drinks(db_.drinks(), Criterion::contains(name, QStringLiteral("kiwi"))),
                 QList<int>{5});
        // Finds Creme, Crème and Cream. The C of "Cherry" and that of "ÉCLAIR" are followed by
        // other letters, so drinks 3 and 4 stay out.
        QCOMPARE(matching_drinks(db_.drinks(), Criterion::contains(name, QStringLiteral("Cr"))),
                 QList<int>({1, 2, 5}));
        QCOMPARE(matching_drinks(db_.drinks(), Criterion::contains(name, QStringLiteral("rry"))),
                 QList<int>{4});
        // A plain word that stands after a letter outside ASCII.
        QCOMPARE(matching_drinks(db_.drinks(), Criterion::contains(name, QStringLiteral("MULE"))),
                 QList<int>{6});
    }

    // A plain word is matched without leaving UTF-8: it is found, or not, as Qt's case-blind
    // comparison has it, wherever it starts and whatever follows it.
    void a_plain_word_is_found_at_every_place_in_texts_of_every_length() {
        // Calls the SQL function directly, without a table or a record set. It is there because
        // the connection was opened through db_.
        QSqlQuery query(db_.connection());
        QVERIFY(
            query.prepare(QStringLiteral("SELECT %1(?, ?)").arg(QLatin1String(kContainsFunction))));
        // Each word beside a text that holds it in upper case and one that holds it with its
        // last letter changed; and the characters next to A and Z, which are not letters.
        std::vector<std::pair<QString, QString>> cores;
        for (const char* word : {"m", "Mu", "mule", "Moscow M", "moscow mu"}) {
            const QString plain = QString::fromLatin1(word);
            // For "mule" the cores are "MULE", which holds the word, and "MUL#", which fails only
            // at the last character. For the single letter "m" the twin is just "#".
            QString twin = plain.toUpper();
            twin.back() = QLatin1Char('#');
            cores.emplace_back(plain.toUpper(), plain);
            cores.emplace_back(twin, plain);
        }
        // "@" and "`" differ by 0x20, as do "[" and "{", just like a capital and its small letter.
        // Folding by that one bit without checking for a letter would make these pairs match.
        cores.emplace_back(QStringLiteral("@["), QStringLiteral("`{"));
        cores.emplace_back(QStringLiteral("`{"), QStringLiteral("@["));
        for (const auto& [core, word] : cores) {
            // With 12 cores, 18 starting places and 6 endings this makes 1296 comparisons. The
            // endings are nothing, a two-byte letter, and 6 to 9 plain characters.
            for (int before = 0; before <= 17; ++before) {
                for (const QString& after :
                     {QString(), QStringLiteral("\u00e9"), QStringLiteral("______"),
                      QStringLiteral("_______"), QStringLiteral("________"),
                      QStringLiteral("_________")}) {
                    const QString text = QString(before, QLatin1Char('-')) + core + after;
                    // Executing the query starts the positional values over, so each round binds
                    // text and word afresh to the one prepared statement.
                    query.addBindValue(text);
                    query.addBindValue(word);
                    QVERIFY(query.exec() && query.next());
                    // The expected value comes from text_contains and is not written out, so what
                    // is checked is that the two matchers agree.
                    QCOMPARE(query.value(0).toBool(), store::text_contains(text, word));
                }
            }
        }
    }

    void a_walk_may_read_only_the_fields_it_names() {
        RecordSet& rows = db_.drinks();
        const Criterion agave =
            Criterion::contains(QStringLiteral("drink_name"), QStringLiteral("agave"));
        const QStringList number{QStringLiteral("Drink_Index")};
        rows.find_first(agave, number);
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 3);
        // A field that was not asked for throws. Returning null would look the same as a field
        // that is null in the file.
        QVERIFY_THROWS_EXCEPTION(StoreError, rows.field(QStringLiteral("drink_name")));
        rows.find_next(agave, number);
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 4);
        rows.find_next(agave, number);
        QVERIFY(rows.no_match());

        // The same walk asking for every field again goes on from where it is.
        rows.find_first(agave, number);
        // Goes from drink 3 to drink 4 although the field list has changed. Rows read ahead with
        // the number alone would not do here, since the name is read next.
        rows.find_next(agave);
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 4);
        QCOMPARE(rows.field(QStringLiteral("drink_name")).toString(), QStringLiteral("1000 Agave"));

        // An edit of a row found with few fields writes it and reads it back whole.
        rows.find_first(agave, number);
        // The row was found with its number only, yet the name can be set, and it can be read
        // after update without a new search.
        rows.edit();
        rows.set_field(QStringLiteral("drink_name"), QStringLiteral("100% Blue Agave"));
        rows.update();
        QCOMPARE(rows.field(QStringLiteral("drink_name")).toString(),
                 QStringLiteral("100% Blue Agave"));
        // An unknown field name is refused by the search itself, before any field is read.
        QVERIFY_THROWS_EXCEPTION(StoreError,
                                 rows.find_first(agave, {QStringLiteral("no_such_field")}));
    }

    void ingredient_lines_of_a_drink_in_stored_order() {
        RecordSet& rows = db_.ingredients();
        const Criterion first = Criterion::drink_number(1);
        // Drink 1 owns the first and third stored lines. The field name is spelled in two ways
        // here, as its case doesn't matter.
        rows.find_first(first);
        QCOMPARE(rows.field(QStringLiteral("Ingredient")).toString(), QStringLiteral("50% cream"));
        rows.find_next(first);
        QCOMPARE(rows.field(QStringLiteral("ingredient")).toString(), QStringLiteral("Bitters"));

        // "0%" is in "50% cream" but not in "500 cream", so the second search must find nothing.
        const Criterion percent =
            Criterion::contains(QStringLiteral("ingredient"), QStringLiteral("0%"));
        rows.find_first(percent);
        QVERIFY(!rows.no_match());
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 1);
        rows.find_next(percent);
        QVERIFY(rows.no_match());
    }

    void failed_find_keeps_position() {
        RecordSet& rows = db_.drinks();
        rows.find_first(Criterion::drink_number(5));
        const RecordSet::Bookmark at = rows.bookmark();

        // No drink has number 99. The bookmark and the field values must both stay with drink 5,
        // as a caller may go on using the row it had.
        rows.find_first(Criterion::drink_number(99));
        QVERIFY(rows.no_match());
        QCOMPARE(rows.bookmark(), at);
        QCOMPARE(rows.field(QStringLiteral("drink_name")).toString(), QStringLiteral("Gin_Fizz"));

        const Criterion agave =
            Criterion::contains(QStringLiteral("drink_name"), QStringLiteral("agave"));
        rows.find_first(agave);
        rows.find_next(agave);
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 4);
        // The same rule for find_next: past the last match, the current row is still drink 4.
        rows.find_next(agave);
        QVERIFY(rows.no_match());
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 4);

        // A find that succeeds clears the no-match state left by the failed one before it.
        rows.find_first(Criterion::drink_number(1));
        QVERIFY(!rows.no_match());
    }

    void null_field_reads_as_null() {
        RecordSet& rows = db_.drinks();
        rows.find_first(Criterion::drink_number(18));
        QVERIFY(rows.field(QStringLiteral("drink_name")).isNull());
        // A field the table doesn't have throws, which keeps a misspelt name apart from a null
        // value.
        QVERIFY_THROWS_EXCEPTION(StoreError, rows.field(QStringLiteral("glass")));
    }

    void bookmark_move_last_and_count() {
        RecordSet& rows = db_.drinks();
        QCOMPARE(rows.row_count(), int(kAwkwardDrinks.size()));
        rows.find_first(Criterion::drink_number(3));
        const RecordSet::Bookmark at = rows.bookmark();
        // The last row is the last one stored, here drink 18. The bookmark then leads back without
        // a search.
        rows.move_last();
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 18);
        rows.go_to(at);
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 3);
    }

    // The count is kept between searches; every write on the connection, by the record set or
    // beside it, and a transaction's rollback show in the next count.
    void the_count_follows_every_write() {
        RecordSet& rows = db_.drinks();
        const int start = int(kAwkwardDrinks.size());
        QCOMPARE(rows.row_count(), start);
        rows.add_new();
        rows.set_field(QStringLiteral("drink_index"), 19);
        rows.update();
        QCOMPARE(rows.row_count(), start + 1);
        QSqlQuery beside(db_.connection());
        // Removes drinks 1 and 2 past the record set, which can't learn of it from its own calls.
        // The count goes from 19 to 17, one below the start.
        QVERIFY(beside.exec(QStringLiteral("DELETE FROM Rolodex WHERE Drink_Index < 3")));
        QCOMPARE(rows.row_count(), start - 1);
        {
            // Leaves its block without a commit, so the added row is rolled back: the count is 18
            // inside and 17 again after it. A count kept from inside would be one too high.
            DrinkDatabase::Transaction undone(db_);
            rows.add_new();
            rows.set_field(QStringLiteral("drink_index"), 20);
            rows.update();
            QCOMPARE(rows.row_count(), start);
        }
        QCOMPARE(rows.row_count(), start - 1);
        QCOMPARE(db_.ingredients().row_count(), 3);
    }

    // A bookmark to a row removed since: going back to it is told as a row gone by whatever
    // next needs the row, and nothing is written.
    void a_row_gone_behind_a_bookmark_is_told_when_used() {
        RecordSet& rows = db_.drinks();
        rows.find_first(Criterion::drink_number(3));
        const RecordSet::Bookmark gone = rows.bookmark();
        rows.remove();
        // Goes to the removed row, runs the given use and returns the kind of error thrown.
        // Without an error it returns another kind than RecordGone, so the comparison fails and a
        // silent success can't pass.
        const auto kind_of = [&](const std::function<void()>& use) {
            try {
                rows.go_to(gone);
                use();
            } catch (const StoreError& error) {
                return error.kind();
            }
            return StoreError::Kind::NotSqlite; // nothing was thrown
        };
        QCOMPARE(kind_of([&] { rows.field(QStringLiteral("drink_name")); }),
                 StoreError::Kind::RecordGone);
        QCOMPARE(kind_of([&] {
                     rows.edit();
                     rows.set_field(QStringLiteral("drink_name"), QStringLiteral("Back"));
                     rows.update();
                 }),
                 StoreError::Kind::RecordGone);
        QCOMPARE(kind_of([&] { rows.remove(); }), StoreError::Kind::RecordGone);
        // The refused update must not have put the row back under its number.
        rows.find_first(Criterion::drink_number(3));
        QVERIFY(rows.no_match());
        // A row written is read back as the file holds it when a field is asked for.
        rows.find_first(Criterion::drink_number(2));
        rows.edit();
        rows.set_field(QStringLiteral("Tried?"), QStringLiteral("1"));
        rows.update();
        // Text was set and an integer comes back, so field does not simply repeat the value given
        // to set_field.
        QCOMPARE(rows.field(kTriedField).typeId(), QMetaType::LongLong);
    }

    void edit_add_and_remove_reach_the_file() {
        RecordSet& rows = db_.drinks();
        rows.find_first(Criterion::drink_number(2));
        rows.edit();
        rows.set_field(QStringLiteral("tried?"), true);
        // The quotes and the semicolon would break the statement if the value were pasted into SQL
        // text. It has to arrive unchanged.
        rows.set_field(QStringLiteral("Rating"), QStringLiteral("A \"ten\"; DROP TABLE x"));
        rows.update();
        QCOMPARE(rows.field(QStringLiteral("rating")).toString(),
                 QStringLiteral("A \"ten\"; DROP TABLE x"));

        rows.add_new();
        rows.set_field(QStringLiteral("drink_index"), 19);
        rows.set_field(QStringLiteral("drink_name"), QStringLiteral("New One"));
        rows.update();
        // After update the added row is the current one, without a find.
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 19);
        rows.move_last();
        QCOMPARE(rows.field(QStringLiteral("drink_name")).toString(), QStringLiteral("New One"));

        rows.find_first(Criterion::drink_number(17));
        rows.remove();
        // Removing a row leaves no current row, and the record set doesn't move on to a neighbour.
        // Reading a field then throws until a find or move succeeds.
        QVERIFY(!rows.has_current());
        QVERIFY_THROWS_EXCEPTION(StoreError, rows.field(QStringLiteral("drink_name")));
        // One row added and one removed bring the count back to 18.
        QCOMPARE(rows.row_count(), int(kAwkwardDrinks.size()));

        db_.Close_Drink_Database();
        using testing_support::query_file;
        // Mark and rating are read as one text: true is stored as 1, so the result starts with
        // "1A".
        QCOMPARE(query_file(path_, QStringLiteral("SELECT \"Tried?\" || Rating FROM Rolodex "
                                                  "WHERE Drink_Index = 2")),
                 std::vector<QVariant>{QStringLiteral("1A \"ten\"; DROP TABLE x")});
        QCOMPARE(query_file(path_, QStringLiteral("SELECT Drink_Index FROM Rolodex "
                                                  "ORDER BY rowid DESC LIMIT 1")),
                 std::vector<QVariant>{19});
        QVERIFY(query_file(path_, QStringLiteral("SELECT 1 FROM Rolodex WHERE Drink_Index = 17"))
                    .empty());
    }

    // A lone surrogate, at the end of a text or before another character, reaches the file as
    // the replacement character: the file holds only UTF-8, and no neighbour is swallowed.
    void written_text_is_always_utf8() {
        const QChar high(0xD83C);
        const QChar low(0xDF4B);
        // The bytes EF BF BD are the replacement character in UTF-8. In the second case the "b"
        // after the lone half must survive as 62. In the last case the two halves form a proper
        // pair and become one character of four bytes.
        const std::vector<std::pair<QString, QByteArray>> cases = {
            {QStringLiteral("abc") + high, "616263EFBFBD"},
            {QStringLiteral("a") + high + QStringLiteral("bc"), "61EFBFBD6263"},
            {QString(low) + QStringLiteral("a"), "EFBFBD61"},
            {QStringLiteral("a") + high + low, "61F09F8D8B"},
        };
        RecordSet& rows = db_.drinks();
        // Case i is written to drink i + 1, and the loop after the close reads it back by the same
        // rule.
        for (std::size_t i = 0; i < cases.size(); ++i) {
            rows.find_first(Criterion::drink_number(int(i) + 1));
            rows.edit();
            rows.set_field(QStringLiteral("drink_name"), cases[i].first);
            rows.update();
        }
        db_.Close_Drink_Database();
        for (std::size_t i = 0; i < cases.size(); ++i)
            QCOMPARE(testing_support::query_file(
                         path_, QStringLiteral("SELECT hex(Drink_Name) FROM Rolodex WHERE "
                                               "Drink_Index = %1")
                                    .arg(i + 1))
                         .front()
                         .toByteArray(),
                     cases[i].second);
    }

    // Texts written in turn on one record set, two to a statement, reach the file as their own
    // bytes whatever was written before them: a long text, shorter ones, empty text and NULL.
    void texts_written_in_turn_keep_their_own_bytes() {
        // The longest text, 46 bytes, comes first, so remains of it would show in the shorter ones
        // written after it.
        const QByteArray long_ascii = "Shake hard with cracked ice, then strain twice";
        // Each expected text is the SQLite type, a colon and the bytes in hex. A null QString and
        // an empty QVariant are both stored as NULL, while an empty QString that isn't null stays
        // text of length 0.
        const std::vector<std::pair<QVariant, QByteArray>> cases = {
            {QString::fromLatin1(long_ascii), "text:" + long_ascii.toHex().toUpper()},
            {QStringLiteral("A\u00f1ejo"), "text:41C3B1656A6F"},
            {QStringLiteral("Gin"), "text:47696E"},
            {QStringLiteral(""), "text:"},
            {QString(), "null:"},
            {QVariant(), "null:"},
            {QStringLiteral("\u65e5\u672c\u9152"), "text:E697A5E69CACE98592"},
        };
        const std::size_t n = cases.size();
        RecordSet& rows = db_.drinks();
        // The second round writes the same values again, so the long text now also follows the
        // short ones.
        for (int round = 0; round < 2; ++round) {
            for (std::size_t i = 0; i < n; ++i) {
                rows.find_first(Criterion::drink_number(int(i) + 1));
                rows.edit();
                rows.set_field(QStringLiteral("Drink_Name"), cases[i].first);
                // The rating takes the cases from the other end, so that the two texts of a
                // statement differ in length: drink 1 gets the long name with the Japanese rating.
                // Only drink 4, in the middle of seven, gets the same case twice.
                rows.set_field(QStringLiteral("Rating"), cases[n - 1 - i].first);
                rows.update();
            }
        }
        db_.Close_Drink_Database();
        for (std::size_t i = 0; i < n; ++i) {
            // The field name fills both places marked %1. hex gives empty text for NULL, so typeof
            // is what tells NULL from an empty text.
            const auto stored = [&](const char* field) {
                return testing_support::query_file(
                           path_, QStringLiteral("SELECT typeof(%1) || ':' || hex(%1) FROM Rolodex "
                                                 "WHERE Drink_Index = %2")
                                      .arg(QLatin1String(field))
                                      .arg(i + 1))
                    .front()
                    .toByteArray();
            };
            QCOMPARE(stored("Drink_Name"), cases[i].second);
            QCOMPARE(stored("Rating"), cases[n - 1 - i].second);
        }
    }

    // A walk reads its matches ahead in batches; what it hands out must be what one query per
    // find-next would give, also when the record set is used in between.
    void a_walk_stays_exact_when_interrupted() {
        db_.Close_Drink_Database();
        QFile::remove(path_);
        std::vector<TestDrink> drinks;
        // Every third drink is a Fizz, which makes 66 matches from 3 to 198 with two other drinks
        // between each pair.
        for (int d = 1; d <= 200; ++d)
            drinks.push_back(
                {d,
                 d % 3 == 0 ? QStringLiteral("Fizz %1").arg(d) : QStringLiteral("Sour %1").arg(d),
                 {},
                 {},
                 false,
                 {}});
        QVERIFY(testing_support::write_test_database(path_, drinks, {}));
        db_.Open_Drink_Database(path_);
        RecordSet& rows = db_.drinks();
        const Criterion fizz =
            Criterion::contains(QStringLiteral("drink_name"), QStringLiteral("fizz"));

        QList<int> every_third;
        for (int d = 3; d <= 200; d += 3)
            every_third.append(d);
        QCOMPARE(matching_drinks(rows, fizz), every_third);

        // Another criterion in between: the walk goes on from wherever that one stopped.
        rows.find_first(fizz);
        rows.find_next(fizz);
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 6);
        rows.find_first(Criterion::drink_number(100));
        // Drink 100 is a Sour. The next Fizz after it is 102, not 9, which would follow the 6
        // where the Fizz walk stood.
        rows.find_next(fizz);
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 102);

        // A row ahead changed through the record set is seen as it is now.
        rows.find_first(Criterion::drink_number(105));
        const RecordSet::Bookmark later = rows.bookmark();
        rows.find_first(Criterion::drink_number(102));
        const RecordSet::Bookmark here = rows.bookmark();
        // Finding 105 here lets the walk read ahead from 102, so the change below hits a row it
        // may already hold.
        rows.find_next(fizz);
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 105);
        rows.go_to(later);
        rows.edit();
        rows.set_field(QStringLiteral("drink_name"), QStringLiteral("Flat"));
        rows.update();
        rows.go_to(here);
        // From 102 again: 105 is now "Flat" and no longer matches, so 108 comes next. A row kept
        // from the earlier reading would give 105.
        rows.find_next(fizz);
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 108);

        // A failed find-next at the end keeps the last row.
        rows.find_first(Criterion::drink_number(198));
        rows.find_next(fizz);
        QVERIFY(rows.no_match());
        QCOMPARE(rows.field(QStringLiteral("drink_index")).toInt(), 198);
    }

    // Another record set on the same file writing a row the walk has read ahead.
    void a_walk_sees_writes_of_another_record_set() {
        db_.Close_Drink_Database();
        std::vector<TestLine> lines;
        for (int i = 1; i <= 60; ++i)
            lines.push_back(
                {i % 2 == 0 ? 1 : 2, i, QStringLiteral("oz"), QStringLiteral("Line %1").arg(i)});
        QFile::remove(path_);
        QVERIFY(testing_support::write_test_database(path_, kAwkwardDrinks, lines));
        db_.Open_Drink_Database(path_);
        RecordSet& rows = db_.ingredients();
        const Criterion one = Criterion::drink_number(1);
        QStringList seen;
        for (rows.find_first(one); !rows.no_match(); rows.find_next(one))
            seen << rows.field(QStringLiteral("ingredient")).toString();
        QCOMPARE(seen.size(), 30);
        QCOMPARE(seen.first(), QStringLiteral("Line 2"));
        QCOMPARE(seen.last(), QStringLiteral("Line 60"));

        // Built on the connection db_ has open, which is the only one at this point, so both
        // record sets work on one connection but each has its own position.
        RecordSet other(QSqlDatabase::database(QSqlDatabase::connectionNames().first()),
                        QStringLiteral("Ingredients"), {});
        rows.find_first(one);
        rows.find_next(one); // Line 4, with the lines after it read ahead
        other.find_first(one);
        other.find_next(one);
        other.find_next(one);
        other.edit();
        other.set_field(QStringLiteral("ingredient"), QStringLiteral("Changed"));
        other.update();
        rows.find_next(one);
        QCOMPARE(rows.field(QStringLiteral("ingredient")).toString(), QStringLiteral("Changed"));
        rows.find_next(one); // Line 8, and more read ahead
        other.find_next(one);
        other.find_next(one);
        other.remove(); // Line 10, read ahead by the walk
        rows.find_next(one);
        QCOMPARE(rows.field(QStringLiteral("ingredient")).toString(), QStringLiteral("Line 12"));
        // Closed while the connection is still open, since cleanup closes the database next.
        other.close();
    }

    // Rows read ahead are dropped after a write on their own file only: a second file's
    // writes leave a walk over the first as it was.
    void a_walk_keeps_its_rows_through_writes_to_another_file() {
        std::vector<TestLine> lines;
        for (int i = 1; i <= 20; ++i)
            lines.push_back({1, i, QStringLiteral("oz"), QStringLiteral("Line %1").arg(i)});
        const QString other_path = dir_.filePath(QStringLiteral("other.ROL"));
        QFile::remove(other_path);
        QVERIFY(testing_support::write_test_database(other_path, kAwkwardDrinks, lines));
        DrinkDatabase other;
        other.Open_Drink_Database(other_path);

        RecordSet& walk = other.ingredients();
        const Criterion one = Criterion::drink_number(1);
        walk.find_first(one);
        walk.find_next(one); // Line 2, with the lines after it read ahead
        // Created after the first two finds, so their statements are not in the count.
        StatementCount statements(other.connection());

        RecordSet& drinks = db_.drinks();
        drinks.find_first(Criterion::drink_number(2));
        drinks.edit();
        drinks.set_field(QStringLiteral("rating"), QStringLiteral("7"));
        drinks.update();
        walk.find_next(one);
        QCOMPARE(walk.field(QStringLiteral("ingredient")).toString(), QStringLiteral("Line 3"));
        QCOMPARE(statements.take(), 0);

        // A write on its own file is one the walk must see.
        RecordSet& same_file = other.drinks();
        same_file.find_first(Criterion::drink_number(2));
        // Drops the count of the search, and the take after update drops that of the write, so the
        // last comparison sees the walk alone.
        statements.take();
        same_file.edit();
        same_file.set_field(QStringLiteral("rating"), QStringLiteral("7"));
        same_file.update();
        statements.take();
        walk.find_next(one);
        QCOMPARE(walk.field(QStringLiteral("ingredient")).toString(), QStringLiteral("Line 4"));
        QCOMPARE(statements.take(), 1);
        other.Close_Drink_Database();
    }

    void update_without_edit_is_refused() {
        RecordSet& rows = db_.drinks();
        rows.find_first(Criterion::drink_number(1));
        // A row is current here, so it is the missing edit that makes update and set_field throw.
        QVERIFY_THROWS_EXCEPTION(StoreError, rows.update());
        QVERIFY_THROWS_EXCEPTION(StoreError,
                                 rows.set_field(QStringLiteral("rating"), QStringLiteral("x")));
    }
};

// Makes a QCoreApplication, so the test runs without a display. Qt needs an application object to
// load its SQL drivers.
QTEST_GUILESS_MAIN(RecordSetTest)
#include "record_set_test.moc"
