// Export Drinks from the main window, end to end: the dialog's choices, the JSON-LD recipes
// against the stored rows and the main window's own listing, the plain text against Copy, the
// marks on screen going out with the drink, and a failed or cancelled export leaving no cut
// file.
#include "exchange/export_drinks.h"
#include "full_disks.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/progress.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <sys/stat.h>

using namespace testing_support;

namespace {

// The window's listing and the copied text are compared byte for byte with joined strings, so the
// joint has to be CR LF; a bare line feed would make those comparisons fail.
const QString kCrLf = QStringLiteral("\r\n");

// Stored out of number order, with a second row under number 2 (the main window never shows
// it), a drink with null texts, lines of the drinks interleaved, a hidden category line, quantities
// that no short decimal gives exactly, and a line under a number without a drink.
const std::vector<TestDrink> kDrinks = {
    {2, QStringLiteral("Hot Toddy"), QStringLiteral("Pour hot."), QStringLiteral("Warm."), true,
     QStringLiteral("8")},
    {1, QStringLiteral("Gin Fizz"), QStringLiteral("Shake hard.\r\n\r\nTop with soda."),
     QStringLiteral("Fizzy!"), false, QStringLiteral("")},
    {2, QStringLiteral("Stranger"), QStringLiteral("Never shown."), QVariant(), false, {}},
    {3, QStringLiteral("Sour \"Deluxe\""), QVariant(), QVariant(), false, {}},
};
// Order matters here. Drink 1 owns the first, fourth, fifth and seventh rows, so its stored order
// is Gin, Sugar, Classic, Soda water. The row with unit "Cat" is expected to come out as a
// category, not as an ingredient.
const std::vector<TestLine> kLines = {
    {1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
    {2, 1.5, QStringLiteral("oz"), QStringLiteral("Whiskey")},
    {9, 1.0, QStringLiteral("oz"), QStringLiteral("Nobody's")},
    {1, 1.0 / 3.0, QStringLiteral("tsp"), QStringLiteral("Sugar")},
    {1, 0.0, QStringLiteral("Cat"), QStringLiteral("Classic")},
    {3, 0.1, QStringLiteral("cup"), QStringLiteral("Lemon juice")},
    {1, 1.0, QStringLiteral(""), QStringLiteral("Soda water")},
    {3, 12345.678901234567, QStringLiteral("dash"), QStringLiteral("Bitters")},
    {2, 2.0 / 3.0 * 7.0, QStringLiteral("tsp"), QStringLiteral("Honey")},
};

// An unopenable file, broken JSON or a top level that is not an array all give an empty array, so
// callers check the size before they trust an index. Only a parse error is also printed.
QJsonArray read_array(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString();
    return document.array();
}

// A missing key or a value that is not an array gives an empty list, because toArray() falls back
// to an empty array; the comparison in the test then fails instead of crashing.
QStringList strings(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

// Everything in the folder but the file the test put there.
QStringList left_in(const QString& folder) {
    // System brings in FIFOs and device nodes, Hidden brings in dot files such as a temporary file
    // might be. The names include the file the test itself placed, so callers compare with it in
    // the list.
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Each test builds its own ShellFixture and drives the real dialog through open_dialog() and
// export_from(). What the user was told is read afterwards from the fixture's recorded boxes.
class ExportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each test and each data row, also after a failed one. The progress
    // test sets the delay to 0, which would otherwise carry over to whatever runs next.
    void cleanup() { platform::set_progress_delay(500); }

    void json_ld_holds_every_drink_as_stored_and_as_the_window_lists_it() {
        ShellFixture fixture;
        shell::view_drink* w = fixture.open(kDrinks, kLines);
        QVERIFY(w);
        // The listing in the units chosen, at one serving whatever the servings box says.
        w->m_units[1]->trigger();
        // The captions are collected while the servings box still stands at one. Entry i belongs
        // to drink i + 1, the same offset as in the exported array.
        QStringList metric_lists;
        for (int drink = 1; drink <= 3; ++drink) {
            fixture.program()->store().show_drink(drink);
            metric_lists << w->Ingredients->caption();
        }
        // Raised only after the listings were taken: the window now says 2 servings, yet the
        // export has to match the lists for one.
        QTest::mouseClick(w->More_People, Qt::LeftButton);
        QCOMPARE(w->Number_People->text(), QStringLiteral("2"));

        const QString path = fixture.spare_path(QStringLiteral("drinks.jsonld"));
        QVERIFY(export_from(fixture, true, true, path));

        const QJsonArray recipes = read_array(path);
        // Four stored drink rows give three recipes, since the second row under number 2 is left
        // out. The size is checked first because the indexes below rely on it.
        QCOMPARE(recipes.size(), 3);
        QStringList names;
        for (const QJsonValue& recipe : recipes)
            names << recipe[QStringLiteral("name")].toString();
        // Rows stored under numbers 2, 1, 2, 3 come out as 1, 2, 3, so the export goes by drink
        // number and not by place in the file.
        QCOMPARE(names, QStringList({QStringLiteral("Gin Fizz"), QStringLiteral("Hot Toddy"),
                                     QStringLiteral("Sour \"Deluxe\"")}));

        const QJsonObject fizz = recipes[0].toObject();
        QCOMPARE(fizz[QStringLiteral("@type")].toString(), QStringLiteral("Recipe"));
        const QJsonArray context = fizz[QStringLiteral("@context")].toArray();
        QCOMPARE(context[0].toString(), QStringLiteral("https://schema.org"));
        // The second context entry maps the prefix "tapwright" to an address of its own. JSON-LD
        // readers need it to resolve keys such as "tapwright:tried", which schema.org does not
        // define.
        QCOMPARE(context[1][QStringLiteral("tapwright")].toString(),
                 QStringLiteral("https://example.org/tapwright/"));
        // Each ingredient list, joined with line breaks, must equal the caption of the same drink.
        // This also proves that the category row stays out of the ingredients, as the window does
        // not list it.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(strings(recipes[i][QStringLiteral("recipeIngredient")]).join(kCrLf),
                     metric_lists[i]);
        QCOMPARE(strings(fizz[QStringLiteral("recipeCategory")]),
                 QStringList{QStringLiteral("Classic")});
        // The directions hold three lines, "Shake hard.", an empty one and "Top with soda.", but
        // only two steps are expected: an empty line makes no step.
        const QJsonArray steps = fizz[QStringLiteral("recipeInstructions")].toArray();
        QCOMPARE(steps.size(), 2);
        QCOMPARE(steps[0][QStringLiteral("@type")].toString(), QStringLiteral("HowToStep"));
        QCOMPARE(steps[0][QStringLiteral("text")].toString(), QStringLiteral("Shake hard."));
        QCOMPARE(steps[1][QStringLiteral("text")].toString(), QStringLiteral("Top with soda."));
        QCOMPARE(fizz[QStringLiteral("description")].toString(), QStringLiteral("Fizzy!"));
        // The steps lose the blank line, so the untouched text is kept under a key of its own,
        // line breaks included.
        QCOMPARE(fizz[QStringLiteral("tapwright:directions")].toString(),
                 QStringLiteral("Shake hard.\r\n\r\nTop with soda."));
        QCOMPARE(fizz[QStringLiteral("tapwright:comments")].toString(), QStringLiteral("Fizzy!"));

        const QJsonObject toddy = recipes[1].toObject();
        // The fallback given to toBool() is the opposite of the expected value, here and for the
        // fizz below, so a missing key or one of the wrong type fails the test.
        QCOMPARE(toddy[QStringLiteral("tapwright:tried")].toBool(false), true);
        QCOMPARE(toddy[QStringLiteral("tapwright:rating")].toString(), QStringLiteral("8"));
        QCOMPARE(fizz[QStringLiteral("tapwright:tried")].toBool(true), false);
        // A drink without comments has no description; its stored text is still there.
        const QJsonObject sour = recipes[2].toObject();
        QVERIFY(!sour.contains(QStringLiteral("description")));
        QVERIFY(!sour.contains(QStringLiteral("recipeCategory")));
        QCOMPARE(sour[QStringLiteral("recipeInstructions")].toArray().size(), 0);
        // Stored as null, written as null, so that they come back as null.
        QVERIFY(sour[QStringLiteral("tapwright:directions")].isNull());
        // isNull() holds only for a null that was really written. A missing key reads as
        // undefined, for which it is false, so dropping the key would not pass.
        QVERIFY(sour[QStringLiteral("tapwright:comments")].isNull());
        QVERIFY(sour[QStringLiteral("tapwright:rating")].isNull());

        // Every stored row of each drink, in stored order, each quantity the very same double.
        for (int i = 0; i < 3; ++i) {
            // The expected rows are picked from kLines in their original order. For i = 0 that
            // gives four rows, for i = 1 and i = 2 two each, and the row under number 9 is never
            // picked.
            std::vector<TestLine> stored;
            for (const TestLine& line : kLines)
                if (line.drink == i + 1)
                    stored.push_back(line);
            const QJsonArray lines = recipes[i][QStringLiteral("tapwright:lines")].toArray();
            // A failed QCOMPARE leaves the test function, so equal sizes here keep the index into
            // the stored rows within range.
            QCOMPARE(lines.size(), qsizetype(stored.size()));
            for (qsizetype k = 0; k < lines.size(); ++k) {
                const TestLine& line = stored[std::size_t(k)];
                // The fallback is -1 because the category row of drink 1 has the quantity 0; with
                // the usual fallback of 0 a missing quantity would look right there.
                QCOMPARE(lines[k][QStringLiteral("quantity")].toDouble(-1),
                         line.quantity.toDouble());
                QCOMPARE(lines[k][QStringLiteral("unit")].toString(), line.unit.toString());
                QCOMPARE(lines[k][QStringLiteral("ingredient")].toString(),
                         line.ingredient.toString());
            }
        }
    }

    void plain_text_is_each_drink_as_copy_puts_it_with_a_blank_line_between() {
        ShellFixture fixture;
        shell::view_drink* w = fixture.open(kDrinks, kLines);
        QVERIFY(w);
        // Unlike the JSON-LD recipes, the plain text follows the servings box, so it is raised
        // before the copies are made and stays raised for both exports.
        QTest::mouseClick(w->More_People, Qt::LeftButton);
        QStringList copies;
        // The clipboard holds one text at a time, so it is read right after each copy. The loop
        // leaves drink 3 on screen, which the export of the shown drink below depends on.
        for (int drink = 1; drink <= 3; ++drink) {
            fixture.program()->store().show_drink(drink);
            w->m_copy->trigger();
            copies << QGuiApplication::clipboard()->text();
        }
        QVERIFY(copies[0].contains(QStringLiteral("makes 2 servings")));

        const QString all = fixture.spare_path(QStringLiteral("all.txt"));
        QVERIFY(export_from(fixture, true, false, all));
        // The join adds a single line break between two copies, so a blank line appears only
        // because each copy already ends its own last line.
        QCOMPARE(QString::fromUtf8(bytes_of(all)), copies.join(kCrLf));

        // The shown drink alone: drink 3, whose null directions the window shows as a blank.
        const QString one = fixture.spare_path(QStringLiteral("one.txt"));
        QVERIFY(export_from(fixture, false, false, one));
        QCOMPARE(QString::fromUtf8(bytes_of(one)), copies[2]);
    }

    void the_marks_on_screen_go_out_with_the_shown_drink() {
        ShellFixture fixture;
        shell::view_drink* w = fixture.open(kDrinks, kLines);
        QVERIFY(w);
        // Drink 1 is stored as not tried and with an empty rating. Both marks are changed in the
        // window only, and no step here saves them before the export.
        QTest::mouseClick(w->Tried_Drink, Qt::LeftButton);
        w->drink_rating->set_text(QStringLiteral("9"));

        const QString path = fixture.spare_path(QStringLiteral("shown.jsonld"));
        QVERIFY(export_from(fixture, false, true, path));

        const QJsonArray recipes = read_array(path);
        QCOMPARE(recipes.size(), 1);
        QCOMPARE(recipes[0][QStringLiteral("name")].toString(), QStringLiteral("Gin Fizz"));
        QCOMPARE(recipes[0][QStringLiteral("tapwright:tried")].toBool(false), true);
        QCOMPARE(recipes[0][QStringLiteral("tapwright:rating")].toString(), QStringLiteral("9"));
        // The query below reads the file from outside the store, so the store closes it first. The
        // new rating is expected in the file as well as in the recipe.
        fixture.program()->store().database().Close_Drink_Database();
        QCOMPARE(query_file(fixture.cwd_file(),
                            QStringLiteral("SELECT Rating FROM Rolodex WHERE Drink_Index = 1"))
                     .at(0)
                     .toString(),
                 QStringLiteral("9"));
    }

    void cancel_asks_for_no_file_and_a_blank_new_drink_offers_only_all_drinks() {
        ShellFixture fixture;
        shell::view_drink* w = fixture.open(kDrinks, kLines);
        QVERIFY(w);
        exchange::ExportDrinks* dialog = open_dialog(fixture);
        QVERIFY(dialog);
        QVERIFY(dialog->o_shown_drink->isChecked() && dialog->o_json_ld->isChecked());
        QTest::keyClick(dialog, Qt::Key_Escape);
        // The closed dialog may live on until the event loop deletes it, and findChild() would
        // still find it, so the check is retried instead of made once.
        QTRY_VERIFY(!w->findChild<exchange::ExportDrinks*>());
        // File choices are recorded in this list along with messages, so an empty list shows that
        // cancelling came before any question about a path.
        QVERIFY(fixture.boxes().shown.empty());

        w->m_add_drink->trigger();
        QTRY_VERIFY(fixture.program()->editor_window());
        dialog = open_dialog(fixture);
        QVERIFY(dialog);
        // While the editor holds a new drink there is no shown drink to export, so that choice is
        // disabled and the other one has to be checked in its place.
        QVERIFY(!dialog->o_shown_drink->isEnabled());
        QVERIFY(dialog->o_all_drinks->isChecked());
        QTest::mouseClick(dialog->b_cancel, Qt::LeftButton);
        QVERIFY(fixture.boxes().shown.empty());
    }

    void a_failed_write_is_told_and_leaves_no_cut_file() {
        ShellFixture fixture;
        // Both failures below end in a message, and the script has to allow for them before the
        // first one appears.
        fixture.boxes().expect_message(2);
        QVERIFY(fixture.open_numbered(3000));

        // No folder to write into.
        const QString nowhere = fixture.spare_path(QStringLiteral("missing/drinks.jsonld"));
        // A true result says only that the dialog has closed, which it also does after a failed
        // write. The failure itself is checked through the recorded boxes.
        QVERIFY(export_from(fixture, true, true, nowhere));
        QVERIFY(!QFileInfo::exists(QFileInfo(nowhere).path()));

        // The file system takes no more than a few kilobytes, well into the export: the file
        // there before stays as it was, and nothing is left beside it.
        const QString folder = fixture.spare_path(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/drinks.jsonld");
        QVERIFY(write_bytes(path, "[]\n"));
        {
            // 16 * 1024 is 16384 bytes, which three thousand drinks exceed. The block ends the
            // limit before the file and the folder are examined.
            FileSizeLimit limit(16 * 1024);
            QVERIFY(export_from(fixture, true, true, path));
        }
        QCOMPARE(bytes_of(path), QByteArray("[]\n"));
        QCOMPARE(left_in(folder), QStringList{QStringLiteral("drinks.jsonld")});

        const std::vector<ShownBox>& shown = fixture.boxes().shown;
        // The boxes come in the order choice, message, choice, message, so the messages are at 1
        // and 3.
        QCOMPARE(shown.size(), std::size_t(4)); // two file choices, two messages
        for (const ShownBox& box : {shown[1], shown[3]}) {
            QCOMPARE(box.title, QStringLiteral("Export Drinks"));
            QCOMPARE(box.icon, platform::MessageIcon::Warning);
            QVERIFY2(box.text.startsWith(QStringLiteral("The drinks were not exported.\r\r"
                                                        "The file ")),
                     qPrintable(box.text));
            QVERIFY2(box.text.contains(QStringLiteral("could not be written")),
                     qPrintable(box.text));
        }
        QVERIFY(shown[3].text.contains(QDir::toNativeSeparators(path)));
    }

    // One drink stays below every buffer on the way, three thousand go past them: whichever,
    // on a full file system, past a size limit, or with a device or a pipe in the file's place,
    // the export is told by name and what was there stays as it was.
    void an_export_that_cannot_be_written_leaves_the_place_as_it_was_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("json");
        QTest::addColumn<QString>("told");
        const QString full = QStringLiteral("the disk is full");
        const QString limit = QStringLiteral("larger than this system lets a program write");
        const QString special = QStringLiteral("not a regular file");
        // The values are streamed in the order of the columns above: place, all, json, told. The
        // place also steers the setup in the test body, so a new one needs a branch there.
        QTest::newRow("full, one drink, JSON-LD") << "full" << false << true << full;
        QTest::newRow("full, one drink, text") << "full" << false << false << full;
        QTest::newRow("full, all drinks, JSON-LD") << "full" << true << true << full;
        QTest::newRow("limit, one drink, JSON-LD") << "limit" << false << true << limit;
        QTest::newRow("limit, one drink, text") << "limit" << false << false << limit;
        QTest::newRow("limit, all drinks, text") << "limit" << true << false << limit;
        QTest::newRow("device, one drink") << "device" << false << true << special;
        QTest::newRow("FIFO, all drinks") << "fifo" << true << false << special;
    }
    void an_export_that_cannot_be_written_leaves_the_place_as_it_was() {
        QFETCH(QString, place);
        QFETCH(bool, all);
        QFETCH(bool, json);
        QFETCH(QString, told);
        // Built for each row, but only the "full" rows need it to work; the others run even where
        // mounting is not possible. Declared before the fixture, it is also destroyed after it.
        SmallFileSystem small;
        if (place == QLatin1String("full") && !small.ok())
            QSKIP("no tmpfs can be mounted here");
        ShellFixture fixture;
        QVERIFY(fixture.open_numbered(3000));
        const QString folder =
            place == QLatin1String("full") ? small.path() : fixture.spare_path(QString());
        const QString path = QDir(folder).filePath(QStringLiteral("drinks.out"));
        if (place == QLatin1String("device")) {
            if (!make_full_device(path))
                QSKIP("this user cannot make a device node");
        } else if (place == QLatin1String("fifo")) {
            QVERIFY(make_fifo(path));
        } else {
            // The earlier file has to be written before the disk is filled, or there would be no
            // room left for it.
            QVERIFY(write_bytes(path, "the user's earlier file"));
        }
        if (place == QLatin1String("full"))
            QVERIFY(small.fill());
        struct stat before {};
        // lstat() looks at the entry itself without opening it, which matters for the FIFO:
        // opening one to read would wait for a writer.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);
        const QStringList listed = left_in(folder);

        fixture.boxes().expect_message();
        if (place == QLatin1String("limit")) {
            // Sixteen bytes are fewer than even one exported drink needs. The earlier file, 23
            // bytes long, was written before the limit was set.
            const FileSizeLimit limit(16);
            QVERIFY(export_from(fixture, all, json, path));
        } else {
            QVERIFY(export_from(fixture, all, json, path));
        }
        QVERIFY(told_export(fixture.boxes(), QStringLiteral("The file %1 could not be written: ")
                                                 .arg(QDir::toNativeSeparators(path))));
        QVERIFY(told_export(fixture.boxes(), told));
        struct stat after {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
        // The mode holds both the type and the permissions, and st_rdev tells which device a node
        // stands for. A regular file put in the place of the device or the FIFO would show up
        // here.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_rdev, before.st_rdev);
        // Contents are compared only for a regular file; reading the FIFO would block and the
        // device has no earlier text to compare.
        if (S_ISREG(before.st_mode))
            QCOMPARE(bytes_of(path), QByteArray("the user's earlier file"));
        QCOMPARE(left_in(folder), listed);
    }

    void cancelling_the_progress_writes_nothing() {
        ShellFixture fixture;
        // With this many drinks the export runs long enough for the timer to find the progress
        // dialog and cancel it midway.
        QVERIFY(fixture.open_numbered(20000));
        const QString path = fixture.spare_path(QStringLiteral("drinks.jsonld"));
        QVERIFY(write_bytes(path, "old"));

        // The steps of export_from() are written out here because the timer has to be running
        // between opening the dialog and the click on Export.
        exchange::ExportDrinks* dialog = open_dialog(fixture);
        QVERIFY(dialog);
        platform::set_progress_delay(0);
        dialog->o_all_drinks->setChecked(true);
        fixture.boxes().save_paths = {path};
        bool cancelled = false;
        QString title;
        QTimer poll;
        // An interval of 0 fires each time events are processed, which happens while the export
        // updates its progress. The click returns only after the export has ended, so nothing
        // after it could cancel in time.
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* progress =
                fixture.window()->findChild<QProgressDialog*>(QStringLiteral("Progress"));
            if (progress && progress->isVisible() && !cancelled) {
                cancelled = true;
                // The title is read before cancel(), since the dialog may be gone once the export
                // has stopped. The flag makes sure that cancel() is called just once.
                title = progress->windowTitle();
                progress->cancel();
            }
        });
        poll.start();
        QTest::mouseClick(dialog->b_export, Qt::LeftButton);
        poll.stop();

        QVERIFY(cancelled);
        QCOMPARE(title, exchange::export_title());
        QCOMPARE(bytes_of(path), QByteArray("old"));
        QCOMPARE(left_in(fixture.spare_path(QString())),
                 QStringList{QStringLiteral("drinks.jsonld")});
        // Cancelling is the user's own choice, so no warning is expected, unlike after a failed
        // write.
        QCOMPARE(fixture.boxes().shown.size(), std::size_t(1)); // the file choice alone
    }

private:
    // One box must match in kind, title, icon and text together; file choices never count. The
    // missing part is printed because a failed QVERIFY shows only the expression, not what was
    // looked for.
    static bool told_export(const ScriptedDialogs& boxes, const QString& part) {
        for (const ShownBox& box : boxes.shown) {
            if (box.kind == ShownBox::Kind::Message && box.title == exchange::export_title() &&
                box.icon == platform::MessageIcon::Warning && box.text.contains(part))
                return true;
        }
        qWarning() << "not told:" << part;
        return false;
    }

    // The dialog is open once trigger() returns, so it can be looked up as a child of the window.
    // Null means that it was not found or did not reach the screen, where clicks would go nowhere.
    exchange::ExportDrinks* open_dialog(ShellFixture& fixture) {
        fixture.window()->m_export_drinks->trigger();
        auto* dialog = fixture.window()->findChild<exchange::ExportDrinks*>();
        if (dialog && !QTest::qWaitForWindowExposed(dialog))
            return nullptr;
        return dialog;
    }

    // File > Export Drinks with the choices, into the path the file dialog gives.
    bool export_from(ShellFixture& fixture, bool all, bool json, const QString& path) {
        // The path is scripted before the click, because the file dialog asks for it during the
        // click.
        exchange::ExportDrinks* dialog = open_dialog(fixture);
        if (!dialog)
            return false;
        (all ? dialog->o_all_drinks : dialog->o_shown_drink)->setChecked(true);
        (json ? dialog->o_json_ld : dialog->o_plain_text)->setChecked(true);
        fixture.boxes().save_paths = {path};
        QTest::mouseClick(dialog->b_export, Qt::LeftButton);
        // The closed dialog waits for a deferred delete, which is delivered by hand here;
        // otherwise findChild() would still find it and the result would be false.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return fixture.window()->findChild<exchange::ExportDrinks*>() == nullptr;
    }
};

// Creates the QApplication that the widgets and the clipboard need, then runs the tests. The moc
// file is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(ExportTest)
#include "export_test.moc"
