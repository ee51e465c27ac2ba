// Start-up on damaged drink files: several hundred files made from sound ones by cutting them
// short, flipping bits, changing the tables and storing odd values, each opened by the program
// as it starts. None crashes or hangs it; none that is refused is changed, and one that opens
// is changed only to take its indexes, with a copy as it was; each one refused is refused with
// a message that says so and why.
#include "backup_bytes.h"
#include "platform/command3d.h"
#include "shell_fixture.h"

#include <QRandomGenerator>

using namespace testing_support;

namespace {

struct Damaged {
    QString name;
    QByteArray bytes;
};

// The two recipes the shell tests share, and a third drink with nothing but its number.
const std::vector<TestDrink> kDrinks = [] {
    std::vector<TestDrink> drinks = kRecipes;
    drinks.push_back({3, QVariant(), QVariant(), QVariant(), true, QVariant()});
    return drinks;
}();
const std::vector<TestLine> kLines = {
    {1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
    {1, 1.0, QStringLiteral("tsp"), QStringLiteral("Sugar")},
    {2, 1.5, QStringLiteral("oz"), QStringLiteral("Whiskey")},
    {3, QStringLiteral("1 1/2"), QStringLiteral("Cat"), QStringLiteral("Salt")},
};

// Changes of tables and values, each applied to a copy of the sound file.
const char* const kChanges[] = {
    "DROP TABLE Rolodex",
    "DROP TABLE Ingredients",
    "DELETE FROM Rolodex",
    "DELETE FROM Ingredients",
    "ALTER TABLE Rolodex RENAME TO Other",
    "ALTER TABLE Rolodex RENAME COLUMN Drink_Index TO Number",
    "ALTER TABLE Ingredients RENAME COLUMN Quantity TO Amount",
    "ALTER TABLE Rolodex DROP COLUMN Tapwright",
    "ALTER TABLE Ingredients DROP COLUMN Ingredient",
    "ALTER TABLE Rolodex ADD COLUMN Glass BLOB DEFAULT x'00ff'",
    "DROP TABLE Rolodex; CREATE VIEW Rolodex AS SELECT 1 AS Drink_Index",
    "DROP TABLE Rolodex; CREATE TABLE Rolodex (Drink_Index INTEGER PRIMARY KEY, Drink_Name, "
    "Instructions, Tapwright, \"Tried?\", Rating) WITHOUT ROWID",
    "DROP TABLE Ingredients; CREATE TABLE Ingredients (x)",
    "UPDATE Rolodex SET Drink_Index = 'one' WHERE Drink_Index = 1",
    "UPDATE Rolodex SET Drink_Index = 1.5 WHERE Drink_Index = 1",
    "UPDATE Rolodex SET Drink_Index = x'01' WHERE Drink_Index = 1",
    "UPDATE Rolodex SET Drink_Index = NULL WHERE Drink_Index = 3",
    "UPDATE Rolodex SET Drink_Index = 99999999999 WHERE Drink_Index = 3",
    "UPDATE Rolodex SET Drink_Index = -5 WHERE Drink_Index = 3",
    "UPDATE Rolodex SET Drink_Index = 1",
    "UPDATE Rolodex SET \"Tried?\" = 'yes'",
    "UPDATE Rolodex SET \"Tried?\" = -1, Rating = x'fffe00'",
    "UPDATE Rolodex SET Drink_Name = 'a' || char(0) || 'b', Instructions = x'c328'",
    "UPDATE Rolodex SET Tapwright = printf('%.100000c', 'w')",
    "UPDATE Ingredients SET Quantity = 'lots'",
    "UPDATE Ingredients SET Quantity = 1e999",
    "UPDATE Ingredients SET Quantity = -1e999",
    "UPDATE Ingredients SET Quantity = x'00', Unit = x'00', Ingredient = NULL",
    "UPDATE Ingredients SET Quantity = 1e300, Unit = 'gallon'",
    "UPDATE Ingredients SET Drink_Index = 'x'",
    "INSERT INTO Ingredients SELECT 1, value, 'oz', 'Part ' || value FROM generate_series(1, 40)",
    "CREATE INDEX by_number ON Rolodex(Drink_Index)",
    "CREATE TRIGGER stop BEFORE UPDATE ON Rolodex BEGIN SELECT RAISE(ABORT, 'no'); END",
    "DROP INDEX Rolodex_Drink_Index",
    "DROP INDEX Ingredients_Drink_Index; DELETE FROM Rolodex",
    "DROP INDEX Rolodex_Drink_Index; DROP INDEX Ingredients_Drink_Index; "
    "UPDATE Rolodex SET Drink_Index = 'one'",
    "PRAGMA user_version = -1",
    "PRAGMA journal_mode = WAL",
    "PRAGMA application_id = 1234",
};

} // namespace

class DamagedFilesTest : public QObject {
    Q_OBJECT

private:
    // Sound files of several shapes, then every damaged file made from them.
    std::vector<Damaged> damaged_files(const QString& scratch) {
        std::vector<QByteArray> sound;
        const char* const shapes[] = {"", "PRAGMA page_size = 512", "PRAGMA page_size = 65536",
                                      "PRAGMA encoding = 'UTF-16le'", "PRAGMA auto_vacuum = FULL"};
        for (const char* shape : shapes) {
            const QString path = scratch + QStringLiteral("/shape.ROL");
            QFile::remove(path);
            if (*shape)
                query_file(path, QString::fromLatin1(shape));
            if (!write_test_database(path, kDrinks, kLines))
                return {};
            // A page size takes hold when the file is rebuilt.
            query_file(path, QStringLiteral("VACUUM"));
            sound.push_back(bytes_of(path));
        }

        std::vector<Damaged> files;
        int change = 0;
        for (const char* sql : kChanges) {
            const QString path = scratch + QStringLiteral("/changed.ROL");
            QFile::remove(path);
            write_bytes(path, sound[0]);
            for (const QString& statement : QString::fromLatin1(sql).split(QLatin1String("; ")))
                query_file(path, statement);
            files.push_back(
                {QStringLiteral("change %1: %2").arg(++change).arg(sql), bytes_of(path)});
        }

        QRandomGenerator random(1977);
        for (int i = 0; i < 480; ++i) {
            const std::size_t base = std::size_t(i) % sound.size();
            QByteArray bytes = sound[base];
            QString name;
            switch (i % 4) {
            case 0: { // cut short, anywhere, at page boundaries too
                const int page = bytes.size() / 4;
                const int length =
                    (i / 4) % 3 == 0 ? page * random.bounded(4) : random.bounded(bytes.size());
                bytes.truncate(length);
                name = QStringLiteral("cut to %1").arg(length);
                break;
            }
            case 1: { // a few bits anywhere
                const int flips = 1 + random.bounded(8);
                for (int k = 0; k < flips; ++k)
                    bytes[random.bounded(bytes.size())] ^= char(1 << random.bounded(8));
                name = QStringLiteral("%1 bits flipped").arg(flips);
                break;
            }
            case 2: { // one bit in the file header or the schema page
                const int at = random.bounded(i % 8 == 2 ? 100 : std::min(4096, int(bytes.size())));
                bytes[at] ^= char(1 << random.bounded(8));
                name = QStringLiteral("bit flipped at %1").arg(at);
                break;
            }
            default: { // a run of bytes overwritten
                const int at = random.bounded(bytes.size());
                const int run = std::min(1 + random.bounded(64), int(bytes.size()) - at);
                for (int k = 0; k < run; ++k)
                    bytes[at + k] = char(random.bounded(256));
                name = QStringLiteral("%1 bytes overwritten at %2").arg(run).arg(at);
                break;
            }
            }
            files.push_back({QStringLiteral("shape %1, %2").arg(base).arg(name), bytes});
        }
        return files;
    }

private Q_SLOTS:
    void damaged_files_are_opened_or_refused_unchanged() {
        ShellFixture f;
        f.boxes().strict = false;
        // Made in memory where there is a memory file system: building them is most of the
        // test's time otherwise, waiting on the disk.
        QTemporaryDir scratch(QFileInfo::exists(QStringLiteral("/dev/shm"))
                                  ? QStringLiteral("/dev/shm/tapwright-damaged-XXXXXX")
                                  : QString());
        QVERIFY(scratch.isValid());
        const std::vector<Damaged> files = damaged_files(scratch.path());
        QVERIFY(files.size() >= 500);

        int opened = 0;
        int refused = 0;
        int indexed = 0;
        for (const Damaged& d : files) {
            const QString path = f.cwd_file();
            for (const char* suffix : {"-journal", "-wal", "-shm"})
                QFile::remove(path + QLatin1String(suffix));
            QVERIFY(write_bytes(path, d.bytes));
            f.boxes().shown.clear();

            shell::Program* program = f.make_program();
            const bool ok = program->open(QString());
            if (ok) {
                ++opened;
                // Stepping through the drinks it holds writes nothing either.
                for (int i = 0; i < 3 && program->main_window().Next_Rec->isEnabled(); ++i)
                    QTest::mouseClick(program->main_window().Next_Rec, Qt::LeftButton);
                QVERIFY2(f.boxes().shown.empty(), qPrintable(d.name));
            } else {
                ++refused;
                QVERIFY2(f.boxes().shown.size() == 1, qPrintable(d.name));
                const ShownBox& box = f.boxes().shown.front();
                QCOMPARE(box.icon, platform::MessageIcon::Critical);
                QVERIFY2(box.text.startsWith(
                             QStringLiteral("The drink database TPW77.ROL could not be opened")),
                         qPrintable(d.name + QStringLiteral(": ") + box.text));
                // The engine's reason for the file in the current folder comes with it.
                const qsizetype reason = box.text.indexOf(QStringLiteral("\n\n"));
                QVERIFY2(reason > 0 && box.text.size() > reason + 2, qPrintable(d.name));
            }
            program->store().database().Close_Drink_Database();
            // A refused file keeps every byte; an opened one too, unless it lacked the indexes
            // and took them, after the program kept a copy of it as it was.
            const QByteArray now = bytes_of(path);
            const QString backup = path + QStringLiteral(".bak");
            QVERIFY2(now == d.bytes || (ok && same_but_bookkeeping(d.bytes, bytes_of(backup))),
                     qPrintable(d.name + QStringLiteral(": changed")));
            if (now != d.bytes)
                ++indexed;
            QFile::remove(backup);
        }
        qInfo("%d damaged files: %d opened (%d of them given their indexes), %d refused",
              int(files.size()), opened, indexed, refused);
    }
};

QTEST_MAIN(DamagedFilesTest)
#include "damaged_files_test.moc"
