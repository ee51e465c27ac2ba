// Crash safety of the marks: a helper program stores tried marks and ratings in a loop and is
// killed with SIGKILL at random moments. After every kill the file is sound, every drink holds
// the marks it had or the ones being stored when the kill came, and the copy of the file, if
// any, is sound too.
#include "test_database.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <map>
#include <thread>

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
        const QString text = row.toString();
        const qsizetype bar = text.indexOf(QLatin1Char('|'));
        marks[text.left(bar).toInt()] = text.mid(bar + 1);
    }
    return marks;
}

QString integrity(const QString& path) {
    const auto rows = query_file(path, QStringLiteral("PRAGMA integrity_check"));
    return rows.empty() ? QStringLiteral("(no answer)") : rows.front().toString();
}

} // namespace

class KillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killed_at_random_moments_the_marks_are_old_or_new() {
        // SIGKILL leaves the page cache to the kernel, so a memory file system shows the same
        // and keeps the loop quick.
        QTemporaryDir dir(QFileInfo::exists(QStringLiteral("/dev/shm"))
                              ? QStringLiteral("/dev/shm/tapwright-kill-XXXXXX")
                              : QString());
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
            QProcess writer;
            writer.start(QStringLiteral(MARKS_WRITER), {path, QString::number(generation)});
            QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
            QByteArray said;
            while (!said.contains("ready\n")) {
                QVERIFY2(writer.waitForReadyRead(10000),
                         qPrintable(QString::fromLocal8Bit(writer.readAllStandardError())));
                said += writer.readAllStandardOutput();
            }
            // Anywhere from the first write (with the copy of the file before it) to a few
            // dozen writes on.
            std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(3000)));
            ::kill(pid_t(writer.processId()), SIGKILL);
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            said += writer.readAllStandardOutput();

            // Per drink, the generation last stored and the one under way when the kill came.
            std::map<int, int> done;
            std::map<int, int> begun;
            for (const QByteArray& line : said.split('\n')) {
                const QList<QByteArray> words = line.split(' ');
                if (words.size() != 3)
                    continue;
                const int d = words[1].toInt();
                const int g = words[2].toInt();
                if (words[0] == "begin")
                    begun[d] = g;
                else if (words[0] == "done")
                    done[d] = g;
                generation = std::max(generation, g + 1);
            }

            QCOMPARE(integrity(path), QStringLiteral("ok"));
            const std::map<int, QString> found = marks_in(path);
            QCOMPARE(int(found.size()), kDrinks);
            for (auto& [d, marks] : expected) {
                QString old_marks = done.count(d) ? marks_of(d, done[d]) : marks;
                writes += done.count(d) ? 1 : 0;
                const bool in_flight = begun.count(d) && (!done.count(d) || begun[d] > done[d]);
                const QString new_marks = in_flight ? marks_of(d, begun[d]) : old_marks;
                const QString& now = found.at(d);
                QVERIFY2(now == old_marks || now == new_marks,
                         qPrintable(QStringLiteral("kill %1, drink %2: %3, not %4 or %5")
                                        .arg(kill)
                                        .arg(d)
                                        .arg(now, old_marks, new_marks)));
                caught_in_flight += in_flight && now == new_marks && new_marks != old_marks;
                marks = now;
            }
            const QString backup = path + QStringLiteral(".bak");
            if (QFile::exists(backup))
                QCOMPARE(integrity(backup), QStringLiteral("ok"));
        }
        qInfo("%d kills in %lld ms; %d drinks stored between kills, %d caught after the write "
              "and before it was reported",
              kKills, clock.elapsed(), writes, caught_in_flight);
    }
};

QTEST_GUILESS_MAIN(KillTest)
#include "kill_test.moc"
