// Saving a drink from the editor, failed at every write, sync and lock it makes, on a full disk
// and at a file-size limit, in the whole program: each time the file stays sound and holds the
// old drink or the new one, every row of both tables, never a mix; a failed save is told, the
// editor stays open with everything typed, and another click on Save Drink stores it.
#include "editor/edit_drink.h"
#include "faulty_vfs.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"
#include "typing.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

using namespace testing_support;
using shell::view_drink;

namespace {

enum class Change { MoreLines, FewerLines, NewDrink };

// The drinks' lines lie among each other's.
std::vector<TestLine> lines() {
    return {{1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
            {2, 1.5, QStringLiteral("oz"), QStringLiteral("Whisky")},
            {1, 1.0, QStringLiteral("oz"), QStringLiteral("Lemon")},
            {2, 1.0, QStringLiteral("tsp"), QStringLiteral("Honey")},
            {3, 2.0, QStringLiteral("oz"), QStringLiteral("Bourbon")},
            {2, 4.0, QStringLiteral("oz"), QStringLiteral("Hot water")}};
}

// The files as a power cut right now would leave them (the journal with them), opened apart.
QStringList contents_after_a_crash(const QString& file, const QString& folder) {
    return table_rows(copy_as_after_a_crash(file, folder), RowIds::Shown);
}

struct Typed {
    platform::Text3D* box;
    QString text;
};

} // namespace

class DrinkSaveFaultTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShellFixture> f_;
    editor::Edit_Drink* e_ = nullptr;
    std::vector<Typed> typed_;
    QStringList old_contents_;
    QStringList new_contents_;

    void type(platform::Text3D* box, const QString& text) {
        type_into(box, text);
        typed_.push_back({box, text});
    }

    // A fresh program with the editor open and the change typed, not yet saved.
    void start(Change change) {
        e_ = nullptr;
        typed_.clear();
        f_.reset();
        f_ = std::make_unique<ShellFixture>();
        f_->boxes().strict = false;
        view_drink* w = f_->open(drinks_with_a_full_page(), lines());
        QVERIFY(w);
        if (change == Change::NewDrink) {
            w->m_add_drink->trigger();
        } else {
            if (change == Change::FewerLines)
                QTest::mouseClick(w->Next_Rec, Qt::LeftButton);
            QTest::mouseClick(w->b_Edit_Drink, Qt::LeftButton);
        }
        e_ = f_->program()->editor_window();
        QVERIFY(e_);
        switch (change) {
        case Change::MoreLines: {
            type(e_->Drink_Name, QStringLiteral("Gin Fizz Royale"));
            type(e_->Ingredient[1], QStringLiteral("Lime"));
            type(e_->Quantity[2], QStringLiteral("1/2"));
            type(e_->Unit[2], QStringLiteral("oz"));
            type(e_->Ingredient[2], QStringLiteral("Sugar syrup"));
            type(e_->Quantity[3], QStringLiteral("3"));
            type(e_->Unit[3], QStringLiteral("oz"));
            type(e_->Ingredient[3], QStringLiteral("Soda"));
            const QString added =
                QStringLiteral(" Top with soda and a twist of lemon; serve at once, tall.");
            QTest::mouseClick(e_->d_Tapwright, Qt::LeftButton);
            QTest::keyClick(e_->d_Tapwright, Qt::Key_End, Qt::ControlModifier);
            // Pasted: typed key by key, the long paragraph would be laid out again each time.
            QGuiApplication::clipboard()->setText(added);
            QTest::keyClick(e_->d_Tapwright, Qt::Key_V, Qt::ControlModifier);
            typed_.push_back({e_->d_Tapwright, QString(3990, QLatin1Char('z')) + added});
            break;
        }
        case Change::FewerLines:
            type(e_->Ingredient[0], QStringLiteral("Rye"));
            type(e_->Ingredient[1], QString());
            type(e_->d_Directions, QStringLiteral("Pour hot, then stir."));
            break;
        case Change::NewDrink:
            type(e_->Drink_Name, QStringLiteral("Garden Cooler"));
            type(e_->Quantity[0], QStringLiteral("2"));
            type(e_->Unit[0], QStringLiteral("oz"));
            type(e_->Ingredient[0], QStringLiteral("Cucumber gin"));
            type(e_->Quantity[1], QStringLiteral("4"));
            type(e_->Unit[1], QStringLiteral("oz"));
            type(e_->Ingredient[1], QStringLiteral("Tonic"));
            type(e_->d_Tapwright, QStringLiteral("Tall glass."));
            break;
        }
        QVERIFY(f_->boxes().shown.empty());
    }

    void save() { QTest::mouseClick(e_->b_Save_Drink, Qt::LeftButton); }
    bool editor_open() const {
        return f_->program()->editor_window() && f_->program()->editor_window()->isVisible();
    }

    // The file as one clean save leaves it, and as it was before.
    void learn_contents(Change change) {
        start(change);
        const QString written = f_->spare_path(QStringLiteral("written.ROL"));
        QVERIFY(write_test_database(written, drinks_with_a_full_page(), lines()));
        old_contents_ = table_rows(written, RowIds::Shown);
        save();
        QVERIFY(!editor_open());
        QVERIFY(f_->boxes().shown.empty());
        f_->program()->store().database().Close_Drink_Database();
        new_contents_ = table_rows(f_->cwd_file(), RowIds::Shown);
        QVERIFY(old_contents_ != new_contents_);
        QVERIFY(!old_contents_.front().startsWith(QLatin1String("integrity")));
        f_.reset();
    }

    // After a save that may have failed: told and kept in the editor when it failed, then
    // stored by another click; the file and its copy sound, the copy with the old drink.
    void check_outcome(const QString& expected_text) {
        ScriptedDialogs& boxes = f_->boxes();
        if (editor_open()) {
            QVERIFY2(told(boxes, expected_text, platform::MessageIcon::Critical),
                     qPrintable(boxes.shown.empty() ? QStringLiteral("nothing shown")
                                                    : boxes.shown.back().text));
            for (const Typed& t : typed_)
                QCOMPARE(t.box->text(), t.text);
            save();
            QVERIFY(!editor_open());
        }
        f_->program()->store().database().Close_Drink_Database();
        compare_file_and_copy(
            f_->cwd_file(), boxes,
            [](const QString& path) { return table_rows(path, RowIds::Shown); }, new_contents_,
            old_contents_);
    }

    void fail_every_point(Change change, unsigned kinds, bool disk_full, const char* what) {
        if (QTest::currentTestFailed())
            return;
        int told_count = 0;
        const int points = run_fault_points(
            kinds, [&] { start(change); }, [&] { save(); },
            [&](const FaultPoint& point) {
                const QStringList state =
                    contents_after_a_crash(f_->cwd_file(), f_->spare_path(QStringLiteral("crash")));
                QVERIFY2(state == old_contents_ || state == new_contents_,
                         qPrintable(QStringLiteral("point %1: %2")
                                        .arg(point.n)
                                        .arg(state.join(QLatin1Char('\n')))));
                if (point.fired) {
                    // A failure the engine got over by itself needs no word; any other is told.
                    QVERIFY2(!f_->boxes().shown.empty() || !editor_open(),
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

    void every_write_sync_and_lock_failing_loses_nothing_data() {
        QTest::addColumn<int>("change_number");
        QTest::newRow("lines added") << int(Change::MoreLines);
        QTest::newRow("lines deleted") << int(Change::FewerLines);
        QTest::newRow("new drink") << int(Change::NewDrink);
    }
    void every_write_sync_and_lock_failing_loses_nothing() {
        QFETCH(int, change_number);
        const auto change = Change(change_number);
        learn_contents(change);
        fail_every_point(change, kAnyFault, false, "writes, syncs and locks");
        // A full disk differs only in the engine's answer: one change is enough for it.
        if (change == Change::MoreLines)
            fail_every_point(change, kWriteFault, true, "writes on a full disk");
    }

    void a_full_disk_is_told_and_loses_nothing() {
        learn_contents(Change::MoreLines);
        start(Change::MoreLines);
        limit_pages_to_current(f_->program()->store().database().connection());
        if (QTest::currentTestFailed())
            return;
        save();
        QVERIFY(editor_open());
        QCOMPARE(contents_after_a_crash(f_->cwd_file(), f_->spare_path(QStringLiteral("crash"))),
                 old_contents_);
        // Room again: the next click stores the drink.
        lift_page_limit(f_->program()->store().database().connection());
        if (QTest::currentTestFailed())
            return;
        check_outcome(QStringLiteral("database or disk is full"));
        f_.reset();
    }

    void a_file_size_limit_is_told_and_loses_nothing() {
        learn_contents(Change::MoreLines);
        start(Change::MoreLines);
        run_at_file_size_limit(QFileInfo(f_->cwd_file()).size(), [&] { save(); });
        if (QTest::currentTestFailed())
            return;

        QVERIFY(editor_open());
        QCOMPARE(contents_after_a_crash(f_->cwd_file(), f_->spare_path(QStringLiteral("crash"))),
                 old_contents_);
        check_outcome(QStringLiteral("Writing to the drink database"));
        f_.reset();
    }
};

QTEST_MAIN(DrinkSaveFaultTest)
#include "drink_save_fault_test.moc"
