// File > Import Drinks in the whole program: the file dialog, the window with the recipes found,
// and what Import, Cancel and Escape leave in the drink file, also when the file is bad, the disk
// fills up or the user cancels the progress.
#include "exchange/export_drinks.h"
#include "exchange/import_drinks.h"
#include "faulty_vfs.h"
#include "full_disks.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/progress.h"
#include "platform/single_line_text3d.h"
#include "shell_fixture.h"
#include "store/drink_database.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace testing_support;
using exchange::ExportFormat;
using exchange::ExportOutcome;
using exchange::ImportDrinks;
using exchange::ShownSettings;

namespace {

// Drink 1 starts untried and unrated, which the first test changes on screen. Drink 2 has an
// invalid QVariant for its comments, which reads back as NULL, so a null turned into empty text
// would show in the rows.
const std::vector<TestDrink> kDrinks{
    {1, QStringLiteral("Gin Fizz"), QStringLiteral("Shake."), QStringLiteral("Fizzy."), false, {}},
    {2, QStringLiteral("Hot Toddy"), QStringLiteral("Pour hot."), QVariant(), true,
     QStringLiteral("7")}};
// The first field is the index of the drink. The two lines of drink 1 give the same amounts, units
// and ingredients as the first recipe of kThreeRecipes, where a test expects that recipe to be
// known already, so change both together.
const std::vector<TestLine> kLines{{1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
                                   {2, 1.5, QStringLiteral("oz"), QStringLiteral("Whisky")},
                                   {1, 1.0, QStringLiteral("oz"), QStringLiteral("Lemon juice")}};

// One recipe the guide already holds and two new ones. Negroni carries what needs converting: a
// yield of 2 that halves the amounts, an amount in ml, directions as a list of steps, and a
// category that becomes a line of its own.
const QByteArray kThreeRecipes = R"([
    {"@type": "Recipe", "name": "Gin Fizz", "recipeIngredient": ["2 oz Gin", "1 oz Lemon juice"]},
    {"@type": "Recipe", "name": "Negroni",
     "recipeIngredient": ["1 oz gin", "30 ml Campari", "1 oz sweet vermouth"],
     "recipeInstructions": [{"@type": "HowToStep", "text": "Stir."},
                            {"@type": "HowToStep", "text": "Strain over ice."}],
     "description": "Bitter.", "recipeYield": 2, "recipeCategory": "Classic"},
    {"@type": "Recipe", "name": "Mojito", "recipeIngredient": ["8 mint leaves"]}])";

} // namespace

// Runs the real program through ShellFixture. A test opens a guide with open_guide(), feeds a file
// to the menu action with start_import(), works the import window, and then reads a copy of the
// drink file. The helpers take their paths and message boxes from f_, so a fixture must exist
// before any of them is called.
class ImportDrinksTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ShellFixture> f_;

    // Gives a fresh guide with kDrinks and kLines, and may be called more than once in a test.
    // Pointers to windows of the previous guide must not be used after it.
    shell::view_drink* open_guide() {
        f_.reset(); // its message boxes go before the next fixture's come
        f_ = std::make_unique<ShellFixture>();
        return f_->open(kDrinks, kLines);
    }
    // The drink file as it stands, copied apart: the program holds the file itself exclusively.
    QString snapshot() {
        // The target name is the same on each call, so a test that compares two moments keeps the
        // rows it read, not the path.
        return copy_as_after_a_crash(f_->cwd_file(), f_->spare_path(QStringLiteral("now")));
    }
    // Rows come as text: first the drinks, then the ingredient lines, with the fields run together
    // as SQL literals. Drink 3 with 0.5 oz of gin reads 30.5'oz''gin'.
    QStringList file_rows() { return table_rows(snapshot(), RowIds::Left_Out); }
    // Takes raw bytes rather than a QString, so that a test can also write text that is not valid
    // UTF-8.
    QString recipe_file(const QString& name, const QByteArray& bytes) {
        const QString path = f_->spare_path(name);
        write_bytes(path, bytes);
        return path;
    }
    // File > Import Drinks on the file; the window it opened, if any.
    ImportDrinks* start_import(const QString& path) {
        // The path is queued as the answer to the file dialog and must be there before the action
        // is triggered, because trigger() runs the connected code before it returns. If the
        // program never asks for a file, the path stays in the queue.
        f_->boxes().open_paths.push_back(path);
        f_->window()->m_import_drinks->trigger();
        return f_->program()->import_window();
    }

private Q_SLOTS:
    // Qt Test calls this once before the first test, so the faulty file layer is in place before
    // any drink file is opened.
    void initTestCase() { FaultyVfs::install(); }
    // Runs after each test, and after each data row, also when it failed. The delay is put back
    // here because the test of the progress sets it to 0 and may stop early.
    void cleanup() {
        f_.reset();
        platform::set_progress_delay(500);
    }

    // The whole way of a good import: the marks on drink 1, the list, the line table, the ticks,
    // the rows in the file, and the drink shown afterwards.
    void imports_the_ticked_recipes_after_the_last_drink_and_shows_the_first() {
        shell::view_drink* w = open_guide();
        QVERIFY(w);
        // Marks on screen for drink 1, not yet stored: importing stores them first.
        w->tried_drink_clicked();
        // Stored later as 1'9' at the end of the row of drink 1, which had been untried with no
        // rating.
        w->drink_rating->set_text(QStringLiteral("9"));

        ImportDrinks* window = start_import(recipe_file(QStringLiteral("r.json"), kThreeRecipes));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->Recipe_List->count(), 3);
        // The guide's own Gin Fizz is marked and left out unless the user ticks it.
        QCOMPARE(window->Recipe_List->item(0)->text(),
                 QStringLiteral("Gin Fizz\nalready in your guide as drink 1"));
        QVERIFY(!window->is_ticked(0));
        QCOMPARE(window->equal_drink(0), 1);
        QVERIFY(window->is_ticked(1) && window->is_ticked(2));

        // The table follows the current row of the list, so Negroni must be selected before its
        // lines can be read.
        window->Recipe_List->setCurrentRow(1);
        const QTableWidget* table = window->Line_Table;
        // Three ingredients and one line for the category.
        QCOMPARE(table->rowCount(), 4);
        // The page's amounts are for two: one serving is stored.
        QCOMPARE(table->item(1, forms::QuantityColumn)->text(), QStringLiteral("0.5085"));
        // 30 ml became ounces: the stored value is 30 / 59, that is 30 / 29.5 for the ounces and
        // half of that for one of two servings, about 0.5085. The source column still shows the
        // text as the file gave it.
        QCOMPARE(table->item(1, forms::UnitColumn)->text(), QStringLiteral("oz"));
        QCOMPARE(table->item(1, forms::IngredientColumn)->text(), QStringLiteral("Campari"));
        QCOMPARE(table->item(1, forms::SourceColumn)->text(), QStringLiteral("30 ml Campari"));
        QCOMPARE(table->item(3, forms::UnitColumn)->text(), QStringLiteral("Cat"));
        // A category line has no amount to show, yet it is stored with quantity 0.0, as the rows
        // below confirm.
        QCOMPARE(table->item(3, forms::QuantityColumn)->text(), QString());
        QCOMPARE(table->item(3, forms::NoteColumn)->text(), QStringLiteral("category, not listed"));

        // Mojito is ticked at first. Taking its tick away shows that a recipe without one is not
        // stored: Negroni alone becomes drink 3.
        window->Recipe_List->item(2)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(window->Import_Button, Qt::LeftButton);

        // Keeps the event loop running until the window is gone or the time is up, so the test
        // does not depend on the window vanishing within the click.
        QTRY_VERIFY(!f_->program()->import_window());
        const QStringList now = file_rows();
        // Steps are joined with CR LF and the yield is added to the comments as "Serves 2". A new
        // drink is stored untried, with an empty rating rather than a null one.
        QCOMPARE(now.mid(0, 3),
                 QStringList({"1'Gin Fizz''Shake.''Fizzy.'1'9'", "2'Hot Toddy''Pour hot.'NULL1'7'",
                              "3'Negroni''Stir.\r\nStrain over ice.''Bitter.\r\nServes 2'0''"}));
        // Rows 0 to 2 are the drinks and rows 3 to 5 the lines the guide had before, so the new
        // lines start at row 6.
        QCOMPARE(now.mid(6),
                 QStringList({"30.5'oz''gin'", "35.08474576271186418097e-01'oz''Campari'",
                              "30.5'oz''sweet vermouth'", "30.0'Cat''Classic'"}));
        // Three drinks, three old lines and four new ones: nothing of Gin Fizz or Mojito was
        // added.
        QCOMPARE(now.size(), 10);

        // The store in memory must agree with the file: drink 3 is now both the last and the
        // current one, which is why Next is disabled and Previous is not.
        QCOMPARE(f_->program()->store().Highest_Index, 3);
        QCOMPARE(f_->program()->store().Current_Index, 3);
        QCOMPARE(w->drink_name->caption(), QStringLiteral("Negroni"));
        QVERIFY(!w->Next_Rec->isEnabled());
        QVERIFY(w->Previous_Rec->isEnabled());
        // The guide shows amounts as fractions, so 0.5085 oz of Campari reads 1/2 Oz, like the
        // exact 0.5 of the gin.
        QVERIFY(
            w->Ingredients->caption().startsWith(QStringLiteral("1/2 Oz gin\r\n1/2 Oz Campari")));
    }

    // Both ways out are tried on a guide of their own. The file is compared byte for byte, which
    // is stricter than comparing rows, since even a rewrite with equal content could show.
    void cancel_and_escape_write_nothing() {
        for (bool escape : {false, true}) {
            QVERIFY(open_guide());
            const QByteArray before = bytes_of(f_->cwd_file());
            ImportDrinks* window =
                start_import(recipe_file(QStringLiteral("r.json"), kThreeRecipes));
            QVERIFY(window);
            if (escape)
                QTest::keyClick(window->Recipe_List, Qt::Key_Escape);
            else
                QTest::mouseClick(window->Cancel_Button, Qt::LeftButton);
            QTRY_VERIFY(!f_->program()->import_window());
            // Closed first, so that the comparison also covers whatever closing the database
            // leaves in the file.
            f_->program()->store().database().Close_Drink_Database();
            QCOMPARE(bytes_of(f_->cwd_file()), before);
            // No backup may appear either, as nothing was about to be changed.
            QVERIFY(!QFile::exists(f_->cwd_file() + QStringLiteral(".bak")));
        }
    }

    // Qt Test calls this first and runs the test of the same name once per row. The name column
    // also selects how the file is made: big.json, fifo.json, device.json and folder.json get
    // special handling below, so their bytes stay empty.
    void bad_files_are_told_and_offer_nothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told");
        QTest::newRow("not JSON") << "a.json" << QByteArray("2 oz gin") << "is not valid JSON";
        QTest::newRow("no Recipe")
            << "a.json" << QByteArray(R"({"@type": "Person"})") << "holds no schema.org Recipe";
        QTest::newRow("page without JSON-LD") << "a.html" << QByteArray("<p>2 oz gin</p>")
                                              << "holds no recipe data: it has neither a "
                                                 "<script type=\"application/ld+json\"> block nor "
                                                 "schema.org microdata";
        // The brackets are balanced, so it is the depth that is refused here and not a syntax
        // error.
        QTest::newRow("nested 100,000 deep")
            << "a.json" << QByteArray(100000, '[') + QByteArray(100000, ']') << "nested too deeply";
        // The byte 0xFF never occurs in UTF-8. The escaped quote after it also ends the hex
        // escape, which would otherwise swallow following hex digits.
        QTest::newRow("invalid UTF-8")
            << "a.json" << QByteArray("[{\"@type\": \"Recipe\", \"name\": \"\xff\"}]")
            << "not UTF-8";
        // The name is a list with a usable first entry, so the message can still call the recipe
        // "x". The number given for recipeIngredient is what gets the recipe left out.
        QTest::newRow("wrong type")
            << "a.json" << QByteArray(R"({"@type": "Recipe", "name": ["x", 1],
                                         "recipeIngredient": 12})")
            << "The recipe \"x\" (recipe 1 of the file) was left out: its \"recipeIngredient\"";
        // Written empty and then stretched to one byte over the limit by the test, so no gigabyte
        // has to be held in memory.
        QTest::newRow("over 1 GB") << "big.json" << QByteArray() << "Files of at most 1024 MB";
        // A pipe would freeze the program on its read, a device be read without end.
        QTest::newRow("FIFO") << "fifo.json" << QByteArray() << "not a regular file";
        QTest::newRow("device") << "device.json" << QByteArray() << "not a regular file";
        QTest::newRow("folder") << "folder.json" << QByteArray() << "it is a folder";
    }
    void bad_files_are_told_and_offer_nothing() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        QVERIFY(open_guide());
        const QStringList before = file_rows();
        const QString path = f_->spare_path(name);
        // The device row falls through to the last branch, where the node is made. That can need
        // special rights, so a refusal skips this row and leaves the others running.
        if (name == QLatin1String("fifo.json"))
            QVERIFY(make_fifo(path));
        else if (name == QLatin1String("folder.json"))
            QVERIFY(QDir().mkdir(path));
        else if (name != QLatin1String("device.json"))
            recipe_file(name, bytes);
        else if (!make_full_device(path))
            QSKIP("this user cannot make a device node");
        if (name == QLatin1String("big.json"))
            QVERIFY(QFile::resize(path, exchange::kMaxImportBytes + 1));
        // Announced before the import starts, because the message comes up while start_import() is
        // still running.
        f_->boxes().expect_message();
        QVERIFY(!start_import(path));
        // The function needs its namespace here, since QFETCH has declared a local variable that
        // is also called told.
        QVERIFY2(testing_support::told(f_->boxes(), told, platform::MessageIcon::Warning),
                 qPrintable(f_->boxes().shown.back().text));
        QCOMPARE(file_rows(), before);
    }

    // Of three blocks the second breaks off after "name":. The message counts blocks from 1, and
    // the recipes of blocks 1 and 3 still reach the window, the latter from inside an array.
    void a_broken_block_is_told_and_the_good_ones_offered() {
        QVERIFY(open_guide());
        const QByteArray page = R"(<html><head>
            <script type="application/ld+json">{"@type": "Recipe", "name": "Sazerac"}</script>
            <script type="application/ld+json">{"@type": "Recipe", "name": </script>
            <script type="application/ld+json">[{"@type": "Recipe", "name": "Gimlet"}]</script>
            </head></html>)";
        f_->boxes().expect_message();
        ImportDrinks* window = start_import(recipe_file(QStringLiteral("page.html"), page));
        QVERIFY(window);
        QVERIFY(told(f_->boxes(), QStringLiteral("JSON-LD block 2: The text is not valid JSON"),
                     platform::MessageIcon::Warning));
        QCOMPARE(window->Recipe_List->count(), 2);
        QCOMPARE(window->Recipe_List->item(1)->text(), QStringLiteral("Gimlet"));
    }

    // A recipe beyond every limit at once: a name of 10,000 characters, 501 lines, and a last line
    // too long for its column. The notes must tell of the cuts while the file is still unchanged.
    void what_is_cut_is_shown_before_anything_is_written() {
        QVERIFY(open_guide());
        QByteArray lines;
        // Gives lines "1 oz gin 0" to "1 oz gin 499". The long line of x added after them is
        // number 501.
        for (int k = 0; k < 500; ++k)
            lines += (k ? "," : "") + QByteArray("\"1 oz gin ") + QByteArray::number(k) + "\"";
        const QByteArray json = "{\"@type\": \"Recipe\", \"name\": \"" + QByteArray(10000, 'N') +
                                "\", \"recipeIngredient\": [" + lines + ", \"1 oz " +
                                QByteArray(60, 'x') + "\"]}";
        const QStringList before = file_rows();
        ImportDrinks* window = start_import(recipe_file(QStringLiteral("long.json"), json));
        QVERIFY(window);
        const QString notes = window->Details->toPlainText();
        QVERIFY2(notes.contains(QStringLiteral("The name was cut to 50 characters; the whole name "
                                               "is kept in the comments.")),
                 qPrintable(notes));
        QVERIFY2(notes.contains(QStringLiteral("Lines 25 to 501 did not fit (a drink holds 24); "
                                               "they are kept in the comments.")),
                 qPrintable(notes));
        // The 25th line, the first that does not fit, as the numbers in the text start at 0.
        QVERIFY2(notes.contains(QStringLiteral("1 oz gin 24")), qPrintable(notes));
        QCOMPARE(window->Line_Table->rowCount(), 24);
        QCOMPARE(file_rows(), before);

        QTest::mouseClick(window->Import_Button, Qt::LeftButton);
        QTRY_VERIFY(!f_->program()->import_window());
        const QString path = snapshot();
        QCOMPARE(query_file(path, QStringLiteral("SELECT Drink_Name FROM Rolodex WHERE "
                                                 "Drink_Index = 3")),
                 std::vector<QVariant>{QString(50, QLatin1Char('N'))});
        // Nothing of the recipe is lost: the whole name and every line left out are in the
        // comments.
        const QString comments =
            query_file(path, QStringLiteral("SELECT Tapwright FROM Rolodex WHERE Drink_Index = 3"))
                .front()
                .toString();
        QVERIFY(comments.contains(QString(10000, QLatin1Char('N'))));
        QVERIFY(comments.contains(QStringLiteral("1 oz gin 499")));
        QVERIFY(comments.contains(QStringLiteral("1 oz ") + QString(60, QLatin1Char('x'))));
        QCOMPARE(query_file(path, QStringLiteral("SELECT count(*) FROM Ingredients WHERE "
                                                 "Drink_Index = 3")),
                 std::vector<QVariant>{24});
    }

    // Before Import the window shows all that will be stored beside the lines, and ticks all,
    // none, or what the user picks, counting them; a recipe the file gives twice is offered once.
    void the_window_shows_what_will_be_stored_and_ticks_all_or_none() {
        QVERIFY(open_guide());
        // The raw string needs the delimiter json, because the ingredient ending in instead)"
        // contains the two characters that would close a plain one.
        const QByteArray page = R"json(<html><head><script type="application/ld+json">[
            {"@type": "Recipe", "name": "Lemonade", "recipeYield": "Serves 4",
             "description": "For a hot day.", "recipeCategory": ["Punch", "Soft"],
             "recipeIngredient": ["1 cup lemon juice",
               "ice cubes (omit if using frozen raspberries instead)", "1.500 ml water"],
             "recipeInstructions": "<p>Stir.</p>, <p>Chill.</p>"},
            {"@type": "Recipe", "name": "Lemonade", "recipeYield": "Serves 4",
             "recipeCategory": "Punch, Soft", "recipeIngredient": ["1 cup lemon juice",
               "ice cubes (omit if using frozen raspberries instead)", "1.500 ml water"]}]
            </script></head></html>)json";
        ImportDrinks* window = start_import(recipe_file(QStringLiteral("lemonade.html"), page));
        QVERIFY(window);
        QCOMPARE(window->Recipe_List->count(), 2);
        QVERIFY(window->is_ticked(0));
        // The second Lemonade has no description or directions and gives its categories as one
        // text instead of a list, and still counts as the same recipe. equal_row() counts from 0,
        // the text in the list from 1.
        QVERIFY(!window->is_ticked(1));
        QCOMPARE(window->equal_row(1), 0);
        QCOMPARE(window->Recipe_List->item(1)->text(),
                 QStringLiteral("Lemonade\nthe same as recipe 1 above"));
        QCOMPARE(window->Ticked_Count->text(), QStringLiteral("Ticked: 1 of 2"));

        const QTableWidget* table = window->Line_Table;
        // Three ingredients and the two categories, Punch and Soft. No row was selected by the
        // test, so the window shows the first recipe by itself.
        QCOMPARE(table->rowCount(), 5);
        // One cup for four servings, stored as 1 / 4.
        QCOMPARE(table->item(0, forms::QuantityColumn)->text(), QStringLiteral("0.25"));
        QCOMPARE(table->item(1, forms::QuantityColumn)->text(), QString());
        // The cut falls between words: 40 characters would end inside "raspberries", so the text
        // stops after "frozen", at 31.
        QCOMPARE(table->item(1, forms::IngredientColumn)->text(),
                 QStringLiteral("ice cubes (omit if using frozen"));
        QCOMPARE(table->item(1, forms::NoteColumn)->text(),
                 QStringLiteral("cut to 40; whole in comments"));
        // "1.500 ml" can mean one and a half or fifteen hundred, depending on how the writer uses
        // the point, so the amount is flagged instead of taken silently.
        QVERIFY(
            table->item(2, forms::NoteColumn)->text().startsWith(QStringLiteral("amount unsure")));
        const QString details = window->Details->toPlainText();
        // The directions show that the paragraph tags and the comma between them are gone and the
        // steps are numbered. The numbers are for the window alone, as the stored text below has
        // none.
        for (const QString& shown :
             {QStringLiteral("Name: Lemonade"),
              QStringLiteral("Amounts: for 4 servings, stored per serving."),
              QStringLiteral("Line 2 was cut to 40 characters; the whole line is kept in the "
                             "comments."),
              QStringLiteral("Amounts marked unsure may be read wrongly"),
              QStringLiteral("Categories: Punch, Soft"),
              QStringLiteral("Directions:\n1. Stir.\n2. Chill."),
              QStringLiteral(
                  "Comments:\nFor a hot day.\nServes 4\nAs the recipe gives it:\nice cubes "
                  "(omit if using frozen raspberries instead)")})
            QVERIFY2(details.contains(shown), qPrintable(details));
        // Category lines must not appear in the details as amounts of 0.
        QVERIFY2(!details.contains(QStringLiteral("0 Cat")), qPrintable(details));

        QTest::mouseClick(window->Select_None, Qt::LeftButton);
        QCOMPARE(window->Ticked_Count->text(), QStringLiteral("Ticked: 0 of 2"));
        QVERIFY(!window->Import_Button->isEnabled());
        // Select All also ticks the repeated recipe, so its tick is taken away again before
        // importing.
        QTest::mouseClick(window->Select_All, Qt::LeftButton);
        QCOMPARE(window->Ticked_Count->text(), QStringLiteral("Ticked: 2 of 2"));
        QVERIFY(window->Import_Button->isEnabled());
        window->Recipe_List->item(1)->setCheckState(Qt::Unchecked);

        QTest::mouseClick(window->Import_Button, Qt::LeftButton);
        QTRY_VERIFY(!f_->program()->import_window());
        const QStringList now = file_rows();
        // Index 2 is the third row, the first new drink after the two of the guide. The line
        // breaks shown as LF in the window are stored as CR LF.
        QCOMPARE(now[2],
                 QStringLiteral("3'Lemonade''Stir.\r\nChill.''For a hot day.\r\nServes 4\r\n"
                                "As the recipe gives it:\r\nice cubes (omit if using frozen "
                                "raspberries instead)'0''"));
    }

    // The guide's own export of a large guide comes back: the size allowed is far above it.
    void an_export_larger_than_64_mb_imports() {
        QVERIFY(open_guide());
        QByteArray json =
            R"([{"@type": "Recipe", "name": "Big", "recipeIngredient": ["1 oz gin"]})";
        // Line breaks between values are valid JSON, so this gives a file of over 70 MB that still
        // holds a single small recipe.
        json += QByteArray(70 * 1024 * 1024, '\n');
        json += "]";
        ImportDrinks* window = start_import(recipe_file(QStringLiteral("big.jsonld"), json));
        QVERIFY(window);
        QCOMPARE(window->Recipe_List->count(), 1);
    }

    // Repeats the import with a write failing at one point after another. Each time the file must
    // hold either all of the import or none of it, and where it holds none, the user must be told.
    void a_full_disk_leaves_no_part_of_the_import() {
        QStringList before;
        QStringList after;
        ImportDrinks* window = nullptr;
        // Run again for each fault point, so it builds a new guide and sets window anew; the click
        // below reaches the current window through the reference.
        const auto setup = [&] {
            QVERIFY(open_guide());
            // A failing write brings up messages that no one announced with expect_message().
            f_->boxes().strict = false;
            window = start_import(recipe_file(QStringLiteral("r.json"), kThreeRecipes));
            QVERIFY(window);
        };
        // Once without a fault, for what a whole import leaves.
        setup();
        // These two states serve for all points, since setup() builds the same guide each time.
        before = file_rows();
        QTest::mouseClick(window->Import_Button, Qt::LeftButton);
        after = file_rows();
        QVERIFY(after.size() > before.size());

        int told_points = 0;
        const int points = run_fault_points(
            kWriteFault, setup, [&] { QTest::mouseClick(window->Import_Button, Qt::LeftButton); },
            [&](const FaultPoint& point) {
                const QStringList state = file_rows();
                QVERIFY2(state == before || state == after,
                         qPrintable(QStringLiteral("point %1: %2")
                                        .arg(point.n)
                                        .arg(state.join(QLatin1Char('\n')))));
                if (state == before) {
                    // Told, and the window stays for another try.
                    QVERIFY(told(f_->boxes(), QStringLiteral("Writing to the drink database"),
                                 platform::MessageIcon::Critical));
                    QVERIFY(f_->program()->import_window());
                    // The count in memory must not run ahead of the file, or a second try would
                    // number the drinks wrongly.
                    QCOMPARE(f_->program()->store().Highest_Index, 2);
                    ++told_points;
                }
            },
            400, true);
        // Without these two checks the test would pass even if no write had failed or no failure
        // had been told.
        QVERIFY(points > 0);
        QVERIFY(told_points > 0);
    }

    // The import runs inside the mouse click, so the test cannot act between its steps. A timer
    // does it instead, firing when the import lets events through to its progress dialog.
    void cancelling_the_progress_writes_nothing() {
        QVERIFY(open_guide());
        QByteArray list = "[";
        for (int k = 0; k < 400; ++k)
            list += (k ? "," : "") + QByteArray("{\"@type\": \"Recipe\", \"name\": \"R") +
                    QByteArray::number(k) + "\", \"recipeIngredient\": [\"1 oz gin\"]}";
        ImportDrinks* window = start_import(recipe_file(QStringLiteral("many.json"), list + "]"));
        QVERIFY(window);
        const QStringList before = file_rows();

        // With the usual delay the 400 recipes could be stored before the dialog ever showed.
        platform::set_progress_delay(0);
        bool cancelled = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                // A progress dialog can exist before it is visible, so it is cancelled once it
                // shows, and just once.
                if (auto* progress = qobject_cast<QProgressDialog*>(top);
                    progress && progress->isVisible() && !cancelled) {
                    progress->cancel();
                    cancelled = true;
                }
            }
        });
        poll.start(0);
        QTest::mouseClick(window->Import_Button, Qt::LeftButton);
        poll.stop();
        // Proves that the dialog did come up; otherwise the checks below would say nothing about
        // cancelling.
        QVERIFY(cancelled);
        QVERIFY(f_->program()->import_window());
        QCOMPARE(file_rows(), before);
        QCOMPARE(f_->program()->store().Highest_Index, 2);
    }

    void a_new_drink_in_the_editor_keeps_the_import_out() {
        shell::view_drink* w = open_guide();
        QVERIFY(w);
        w->m_add_drink->trigger();
        f_->boxes().expect_message();
        f_->boxes().open_paths.push_back(recipe_file(QStringLiteral("r.json"), kThreeRecipes));
        w->m_import_drinks->trigger();
        QVERIFY(!f_->program()->import_window());
        QVERIFY(told(f_->boxes(), QStringLiteral("Save or cancel the new drink"),
                     platform::MessageIcon::Information));
        // The path is still queued, so the refusal came before the file dialog.
        QCOMPARE(f_->boxes().open_paths.size(), std::size_t(1)); // no file was asked for
        f_->boxes().open_paths.clear();
    }

    // The program's own export of every bundled drink, imported into a guide that holds one other
    // drink, gives the same drinks, value for value, nulls as nulls.
    void the_bundled_drinks_come_back_value_for_value() {
        const QString bundled = QStringLiteral(BUNDLED_DB);
        QVERIFY2(QFile::exists(bundled), qPrintable(bundled));
        // Reads the drinks and lines numbered above shift and takes shift off, so that drink 2 of
        // the guide compares with drink 1 of the bundled file. quote() keeps NULL apart from empty
        // text and stops a single null from making the whole joined row null. Ordering by rowid
        // makes the order of lines within a drink count too.
        const auto rows = [](const QString& path, int shift) {
            QStringList all;
            const QString drinks = QStringLiteral(
                "SELECT quote(Drink_Index - %1) || quote(Drink_Name) || quote(Instructions) || "
                "quote(Tapwright) || quote(\"Tried?\") || quote(Rating) FROM Rolodex "
                "WHERE Drink_Index > %1 ORDER BY Drink_Index");
            const QString lines = QStringLiteral(
                "SELECT quote(Drink_Index - %1) || quote(Quantity) || quote(Unit) || "
                "quote(Ingredient) FROM Ingredients WHERE Drink_Index > %1 ORDER BY Drink_Index, "
                "rowid");
            for (const QString& sql : {drinks.arg(shift), lines.arg(shift)})
                for (const QVariant& v : query_file(path, sql))
                    all << v.toString();
            return all;
        };

        // One drink, so the imported ones are numbered one higher than in the bundled file. The
        // fixture must come first, as export_all() takes its paths from it.
        f_ = std::make_unique<ShellFixture>();
        QVERIFY(f_->open({{1,
                           QStringLiteral("House Punch"),
                           QStringLiteral("Mix."),
                           QStringLiteral("Ours."),
                           false,
                           {}}},
                         {{1, 1.0, QStringLiteral("gallon"), QStringLiteral("Punch")}}));
        const QString first_export = f_->spare_path(QStringLiteral("all.jsonld"));
        const QJsonArray exported = export_all(bundled, first_export);
        // export_all() returns an empty array on failure, which this catches.
        QVERIFY(exported.size() > 50);
        ImportDrinks* window = start_import(first_export);
        QVERIFY(window);
        QCOMPARE(window->Recipe_List->count(), int(exported.size()));
        // All ticked means that none was taken for House Punch or for a repeat of another, so all
        // of them are imported.
        for (int row = 0; row < window->Recipe_List->count(); ++row)
            QVERIFY(window->is_ticked(row));
        QTest::mouseClick(window->Import_Button, Qt::LeftButton);
        QTRY_VERIFY(!f_->program()->import_window());

        const QStringList expected = rows(bundled, 0);
        QVERIFY(expected.size() > 100);
        const QString guide = snapshot();
        QCOMPARE(rows(guide, 1), expected);

        // Exported again, the imported drinks come out as they went in.
        QJsonArray again = export_all(guide, f_->spare_path(QStringLiteral("again.jsonld")));
        QCOMPARE(again.size(), exported.size() + 1);
        // House Punch is drink 1 and therefore comes out first; what remains must equal the first
        // export.
        again.removeFirst();
        QCOMPARE(again, exported);
    }

    // Every drink of the file at `source`, exported by the program's own writer into `target`.
    QJsonArray export_all(const QString& source, const QString& target) {
        // Works on a copy, so the bundled file is never opened by the program's own code. The copy
        // is named after the target, all.ROL and again.ROL, so the two calls do not meet, and an
        // old one is removed because QFile::copy() does not overwrite.
        const QString copy = f_->spare_path(QFileInfo(target).baseName() + QStringLiteral(".ROL"));
        QFile::remove(copy);
        if (!QFile::copy(source, copy))
            return {};
        store::DrinkDatabase database;
        database.Open_Drink_Database(copy);
        const ExportOutcome outcome =
            write_drinks(database, std::nullopt, ExportFormat::JsonLd, ShownSettings{}, target);
        database.Close_Drink_Database();
        if (outcome.result != ExportOutcome::Result::Written)
            return {};
        QFile file(target);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).array();
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ImportDrinksTest)
#include "import_drinks_test.moc"
