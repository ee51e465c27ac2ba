// Crash safety of saving drinks: a writer program saves every drink in turn, version after
// version, and is killed with SIGKILL at random moments. After every kill the file is sound
// and each drink, its row and all its lines, is exactly the version it had or the one being
// saved when the kill came, never a mix; the copy of the file, if any, is sound too.
#include "drink_versions.h"
#include "kill_loop.h"
#include "test_database.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

using testing_support::integrity;
using testing_support::query_file;
using testing_support::version_text;

namespace {

constexpr int kDrinks = 8;
constexpr int kKills = 200;

// Each drink as version_text writes it.
std::map<int, QString> drinks_in(const QString& path) {
    std::map<int, QString> drinks;
    for (const QVariant& row : query_file(
             path, QStringLiteral("SELECT Drink_Index || '|' || Drink_Name || '|' || "
                                  "Instructions || '|' || Tapwright || '|' || \"Tried?\" || '|' "
                                  "|| ifnull(Rating, '<null>') FROM Rolodex ORDER BY rowid"))) {
        const auto [drink, text] = testing_support::split_index(row);
        drinks[drink] = text;
    }
    for (const QVariant& row : query_file(
             path, QStringLiteral("SELECT Drink_Index || '|' || printf('%.3f', Quantity) || '|' "
                                  "|| Unit || '|' || Ingredient FROM Ingredients ORDER BY "
                                  "rowid"))) {
        const auto [drink, text] = testing_support::split_index(row);
        drinks[drink] += QLatin1Char(';') + text;
    }
    return drinks;
}

// A journal whose header is complete, which SQLite writes only once the journal is synced and
// before the file's own pages are written, and clears at the commit: the kill came while the
// file was being written, and the next open rolls it back.
bool hot_journal(const QString& path) {
    QFile journal(path + QStringLiteral("-journal"));
    if (!journal.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray magic = QByteArray::fromHex("d9d505f920a163d7");
    return journal.read(8) == magic;
}

QString shortened(const QString& text) {
    return text.size() > 120 ? text.left(60) + QStringLiteral("...") + text.right(60) : text;
}

} // namespace

class DrinkKillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killed_at_random_moments_each_drink_is_old_or_new() {
        QTemporaryDir dir(testing_support::kill_folder(QStringLiteral("drink-kill")));
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("TPW77.ROL"));
        QVERIFY(testing_support::write_numbered_database(path, kDrinks));

        std::map<int, int> version; // the generation each drink holds
        for (int d = 1; d <= kDrinks; ++d)
            version[d] = 0;
        int generation = 1;
        int saves = 0;
        int during_a_save = 0;
        int mid_transaction = 0;
        int caught_after_commit = 0;
        QRandomGenerator random(QRandomGenerator::global()->generate());
        QElapsedTimer clock;
        clock.start();

        for (int kill = 0; kill < kKills; ++kill) {
            // Anywhere from the first save (with the copy of the file before it) to a few
            // dozen saves on.
            testing_support::WriterRun run;
            testing_support::run_writer_and_kill(QStringLiteral(DRINKS_WRITER), path, &generation,
                                                 random, 4000, &run);
            if (QTest::currentTestFailed())
                return;

            const bool hot = hot_journal(path);
            mid_transaction += hot ? 1 : 0;
            QCOMPARE(integrity(path), QStringLiteral("ok"));
            const std::map<int, QString> found = drinks_in(path);
            QCOMPARE(int(found.size()), kDrinks);
            bool in_a_save = false;
            for (auto& [d, held] : version) {
                const bool saved = run.done.count(d) != 0;
                const int old_version = saved ? run.done[d] : held;
                saves += saved ? 1 : 0;
                const bool in_flight = run.in_flight(d);
                in_a_save = in_a_save || in_flight;
                const int new_version = in_flight ? run.begun[d] : old_version;
                const QString& now = found.at(d);
                if (now == version_text(d, new_version)) {
                    caught_after_commit += new_version != old_version ? 1 : 0;
                    held = new_version;
                } else {
                    QVERIFY2(now == version_text(d, old_version),
                             qPrintable(QStringLiteral("kill %1, drink %2 holds %3, neither "
                                                       "version %4 nor %5")
                                            .arg(kill)
                                            .arg(d)
                                            .arg(shortened(now))
                                            .arg(old_version)
                                            .arg(new_version)));
                    held = old_version;
                }
            }
            during_a_save += in_a_save ? 1 : 0;
            // A file left half written is one a save was writing.
            QVERIFY(!hot || in_a_save);
            testing_support::compare_backup_sound(path);
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%d kills in %lld ms; %d drinks saved between kills; %d kills during a save, %d of "
              "them while the file itself was being written (rolled back on the next open), %d "
              "after the commit and before it was reported",
              kKills, clock.elapsed(), saves, during_a_save, mid_transaction, caught_after_commit);
    }
};

QTEST_GUILESS_MAIN(DrinkKillTest)
#include "drink_kill_test.moc"
