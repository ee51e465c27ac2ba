// Crash safety of the marks: a helper program stores tried marks and ratings in a loop and is
// killed with SIGKILL at random moments. After every kill the file is sound, every drink holds
// the marks it had or the ones being stored when the kill came, and the copy of the file, if
// any, is sound too.
#include "kill_loop.h"
#include "test_database.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

using testing_support::integrity;
using testing_support::query_file;

namespace {

constexpr int kDrinks = 12;
constexpr int kKills = 200;

// The marks a generation stores for a drink, as "tried|rating". Generation 0 is the file as
// written, not tried; a null rating and an empty one are the same to the program, which
// writes nothing when only that would change.
QString marks_of(int drink, int generation) {
    if (generation % 2 == 1)
        return QStringLiteral("1|%1.%2").arg(drink).arg(generation);
    return QStringLiteral("0|");
}

std::map<int, QString> marks_in(const QString& path) {
    std::map<int, QString> marks;
    for (const QVariant& row :
         query_file(path, QStringLiteral("SELECT Drink_Index || '|' || \"Tried?\" || '|' || "
                                         "ifnull(Rating, '') FROM Rolodex ORDER BY rowid"))) {
        const auto [drink, text] = testing_support::split_index(row);
        marks[drink] = text;
    }
    return marks;
}

} // namespace

class KillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killed_at_random_moments_the_marks_are_old_or_new() {
        QTemporaryDir dir(testing_support::kill_folder(QStringLiteral("kill")));
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("TPW77.ROL"));
        QVERIFY(testing_support::write_numbered_database(path, kDrinks));

        std::map<int, QString> expected;
        for (int d = 1; d <= kDrinks; ++d)
            expected[d] = marks_of(d, 0);
        int generation = 1;
        int writes = 0;
        int caught_in_flight = 0;
        QRandomGenerator random(QRandomGenerator::global()->generate());
        QElapsedTimer clock;
        clock.start();

        for (int kill = 0; kill < kKills; ++kill) {
            // Anywhere from the first write (with the copy of the file before it) to a few
            // dozen writes on.
            testing_support::WriterRun run;
            testing_support::run_writer_and_kill(QStringLiteral(MARKS_WRITER), path, &generation,
                                                 random, 3000, &run);
            if (QTest::currentTestFailed())
                return;

            QCOMPARE(integrity(path), QStringLiteral("ok"));
            const std::map<int, QString> found = marks_in(path);
            QCOMPARE(int(found.size()), kDrinks);
            for (auto& [d, marks] : expected) {
                const bool stored = run.done.count(d) != 0;
                QString old_marks = stored ? marks_of(d, run.done[d]) : marks;
                writes += stored ? 1 : 0;
                const bool in_flight = run.in_flight(d);
                const QString new_marks = in_flight ? marks_of(d, run.begun[d]) : old_marks;
                const QString& now = found.at(d);
                QVERIFY2(now == old_marks || now == new_marks,
                         qPrintable(QStringLiteral("kill %1, drink %2: %3, not %4 or %5")
                                        .arg(kill)
                                        .arg(d)
                                        .arg(now, old_marks, new_marks)));
                caught_in_flight += in_flight && now == new_marks && new_marks != old_marks;
                marks = now;
            }
            testing_support::compare_backup_sound(path);
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("%d kills in %lld ms; %d drinks stored between kills, %d caught after the write "
              "and before it was reported",
              kKills, clock.elapsed(), writes, caught_in_flight);
    }
};

QTEST_GUILESS_MAIN(KillTest)
#include "kill_test.moc"
