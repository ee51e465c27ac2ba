#pragma once
// The loop the kill tests share: a writer program (kill_writer.h) stores drinks until it is
// killed with SIGKILL at a random moment, and says which stores it began and finished; the
// test then checks the file against that.
#include "test_database.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <chrono>
#include <csignal>
#include <map>
#include <thread>
#include <utility>

namespace testing_support {

// What the writer said before the kill: per drink, the generation last stored and the one
// begun last.
struct WriterRun {
    std::map<int, int> done;
    std::map<int, int> begun;

    // A store of this drink was under way when the kill came.
    bool in_flight(int drink) const {
        const auto b = begun.find(drink);
        const auto d = done.find(drink);
        return b != begun.end() && (d == done.end() || b->second > d->second);
    }
};

// A folder template on a memory file system where there is one: SIGKILL leaves the page cache
// to the kernel, so it shows the same as a disk and keeps the loop quick.
inline QString kill_folder(const QString& name) {
    return QFileInfo::exists(QStringLiteral("/dev/shm"))
               ? QStringLiteral("/dev/shm/tapwright-%1-XXXXXX").arg(name)
               : QString();
}

// Starts `program` on `path` from *generation, lets it run for up to `most_microseconds` once
// it is ready and kills it; fills *run from what it said and moves *generation past all it
// began. Fails the running test on a fault; check QTest::currentTestFailed() after.
inline void run_writer_and_kill(const QString& program, const QString& path, int* generation,
                                QRandomGenerator& random, int most_microseconds, WriterRun* run) {
    QProcess writer;
    writer.start(program, {path, QString::number(*generation)});
    QVERIFY2(writer.waitForStarted(10000), qPrintable(writer.errorString()));
    QByteArray said;
    while (!said.contains("ready\n")) {
        QVERIFY2(writer.waitForReadyRead(10000),
                 qPrintable(QString::fromLocal8Bit(writer.readAllStandardError())));
        said += writer.readAllStandardOutput();
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(random.bounded(quint32(most_microseconds))));
    ::kill(pid_t(writer.processId()), SIGKILL);
    QVERIFY(writer.waitForFinished(10000));
    QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    said += writer.readAllStandardOutput();

    for (const QByteArray& line : said.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 3)
            continue;
        const int d = words[1].toInt();
        const int g = words[2].toInt();
        if (words[0] == "begin")
            run->begun[d] = g;
        else if (words[0] == "done")
            run->done[d] = g;
        *generation = std::max(*generation, g + 1);
    }
}

// The copy of the file that the first store makes, if it is there, is sound.
inline void compare_backup_sound(const QString& path) {
    const QString backup = path + QStringLiteral(".bak");
    if (QFile::exists(backup))
        QCOMPARE(integrity(backup), QStringLiteral("ok"));
}

// A row read as "Drink_Index|rest", split.
inline std::pair<int, QString> split_index(const QVariant& row) {
    const QString text = row.toString();
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    return {text.left(bar).toInt(), text.mid(bar + 1)};
}

} // namespace testing_support
