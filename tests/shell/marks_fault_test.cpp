// The write of the tried mark and rating, failed at every write, sync and lock it makes, on a
// full disk and at a file-size limit, through the main window: each time the file stays sound
// and holds the old marks or the new ones, the user is told, the marks stay on screen, and
// another try stores them.
#include "faulty_vfs.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"
#include "typing.h"

using namespace testing_support;
using shell::view_drink;

namespace {

// As long as the rating box takes.
const QString kNewRating = QStringLiteral("12345678901234567890");

// "old" or "new" for drink 1's marks in the file, or what is wrong with it.
QString marks_in(const QString& path) {
    const QString sound = integrity(path);
    if (sound != QLatin1String("ok"))
        return QStringLiteral("integrity: ") + sound;
    const auto rows =
        query_file(path, QStringLiteral("SELECT Drink_Index || '|' || \"Tried?\" || '|' || "
                                        "ifnull(Rating, '-') FROM Rolodex ORDER BY rowid"));
    QStringList marks;
    for (const QVariant& row : rows)
        marks << row.toString();
    const QStringList others{QStringLiteral("2|1|8"), QStringLiteral("3|0|-")};
    if (marks == QStringList{QStringLiteral("1|0|-")} + others)
        return QStringLiteral("old");
    if (marks == QStringList{QStringLiteral("1|1|") + kNewRating} + others)
        return QStringLiteral("new");
    return QStringLiteral("mixed: ") + marks.join(QLatin1Char(' '));
}

// The files as a power cut right now would leave them (the journal with them), opened apart.
QString marks_after_a_crash(const QString& file, const QString& folder) {
    return marks_in(copy_as_after_a_crash(file, folder));
}

} // namespace

class MarksFaultTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> f_;
    view_drink* w_ = nullptr;

    // A fresh program on drink 1, whose marks are changed on screen and not yet stored.
    void start() {
        w_ = nullptr;
        f_.reset();
        f_ = std::make_unique<ShellFixture>();
        f_->boxes().strict = false;
        w_ = f_->open(drinks_with_a_full_page(),
                      {{1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")}});
        QVERIFY(w_);
        QTest::mouseClick(w_->Tried_Drink, Qt::LeftButton);
        type_into(w_->drink_rating, kNewRating);
        QCOMPARE(w_->drink_rating->text(), kNewRating);
    }

    void step_next() { QTest::mouseClick(w_->Next_Rec, Qt::LeftButton); }

    // After a write that may have failed: told and kept on screen when it failed, then stored
    // by another try; the file and its copy sound, the copy with the old marks.
    void check_outcome(const QString& expected_text) {
        ScriptedDialogs& boxes = f_->boxes();
        if (w_->store().Current_Index == 1) {
            QVERIFY2(told(boxes, expected_text, platform::MessageIcon::Critical),
                     qPrintable(boxes.shown.empty() ? QStringLiteral("nothing shown")
                                                    : boxes.shown.back().text));
            QCOMPARE(w_->drink_name->caption(), QStringLiteral("Gin Fizz"));
            QCOMPARE(w_->Tried_Drink->caption(), QStringLiteral("\u00fc"));
            QCOMPARE(w_->drink_rating->text(), kNewRating);
            step_next();
        }
        QCOMPARE(w_->store().Current_Index, 2);
        w_->store().database().Close_Drink_Database();
        compare_file_and_copy(f_->cwd_file(), boxes, marks_in, QStringLiteral("new"),
                              QStringLiteral("old"));
    }

    void fail_every_point(unsigned kinds, bool disk_full, const char* what) {
        if (QTest::currentTestFailed())
            return;
        int told_count = 0;
        const int points = run_fault_points(
            kinds, [&] { start(); }, [&] { step_next(); },
            [&](const FaultPoint& point) {
                const QString state =
                    marks_after_a_crash(f_->cwd_file(), f_->spare_path(QStringLiteral("crash")));
                QVERIFY2(state == QLatin1String("old") || state == QLatin1String("new"),
                         qPrintable(QStringLiteral("point %1: %2").arg(point.n).arg(state)));
                if (point.fired) {
                    // A failure the engine got over by itself needs no word; any other is told.
                    QVERIFY2(!f_->boxes().shown.empty() || w_->store().Current_Index == 2,
                             qPrintable(QStringLiteral("point %1").arg(point.n)));
                    told_count += f_->boxes().shown.empty() ? 0 : 1;
                }
                check_outcome(QStringLiteral("Writing to the drink database"));
            },
            400, disk_full);
        qInfo("%s: %d failure points, %d told", what, points, told_count);
        QVERIFY(points > 0);
        f_.reset();
    }

private Q_SLOTS:
    void initTestCase() { FaultyVfs::install(); }

    void every_write_sync_and_lock_failing_loses_nothing() {
        fail_every_point(kWriteFault, false, "writes");
        fail_every_point(kSyncFault, false, "syncs");
        fail_every_point(kLockFault, false, "locks");
        fail_every_point(kWriteFault, true, "writes on a full disk");
        fail_every_point(kAnyFault, false, "writes, syncs and locks");
    }

    // The window whose command wrote tells it, once in the run; the marks are stored anyway.
    void a_copy_that_cannot_be_made_is_told_once() {
        ShellFixture f;
        QVERIFY(write_test_database(f.cwd_file(), drinks_with_a_full_page(), {}));
        // Root may write anywhere, so a folder in the copy's place is what makes it fail.
        QVERIFY(QDir().mkpath(f.cwd_file() + QStringLiteral(".bak/kept")));
        QVERIFY(f.make_program()->open(QString()));
        view_drink* w = f.window();
        w->show();

        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        f.boxes().expect_message();
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 2);
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
        QVERIFY(told(f.boxes(), QStringLiteral("A copy of the drink database"),
                     platform::MessageIcon::Warning));

        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
        QCOMPARE(w->store().Current_Index, 3);
        QCOMPARE(f.boxes().shown.size(), std::size_t(1));
        w->store().database().Close_Drink_Database();
        QCOMPARE(query_file(f.cwd_file(), QStringLiteral("SELECT \"Tried?\" FROM Rolodex ORDER "
                                                         "BY rowid")),
                 (std::vector<QVariant>{1, 0, 0}));
    }

    void a_full_disk_is_told_and_loses_nothing() {
        start();
        limit_pages_to_current(w_->store().database().connection());
        if (QTest::currentTestFailed())
            return;
        step_next();
        QCOMPARE(w_->store().Current_Index, 1);
        QCOMPARE(marks_after_a_crash(f_->cwd_file(), f_->spare_path(QStringLiteral("crash"))),
                 QStringLiteral("old"));
        // Room again: the next try stores the marks.
        lift_page_limit(w_->store().database().connection());
        if (QTest::currentTestFailed())
            return;
        check_outcome(QStringLiteral("database or disk is full"));
        f_.reset();
    }

    void a_file_size_limit_is_told_and_loses_nothing() {
        start();
        run_at_file_size_limit(QFileInfo(f_->cwd_file()).size(), [&] { step_next(); });
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(w_->store().Current_Index, 1);
        QCOMPARE(marks_after_a_crash(f_->cwd_file(), f_->spare_path(QStringLiteral("crash"))),
                 QStringLiteral("old"));
        check_outcome(QStringLiteral("Writing to the drink database"));
        f_.reset();
    }
};

QTEST_MAIN(MarksFaultTest)
#include "marks_fault_test.moc"
