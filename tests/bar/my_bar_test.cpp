// The My Bar window as the Reference menu opens it on a real drink file and the bundled
// ingredient knowledge: the starter bottles, the grouped entries, ticks by click, Space and
// "Buy next", the lists and their captions following each tick, the bar file kept across runs
// with names no drink uses, Find, choosing a drink into the main window, a damaged bar file,
// drinks saved or imported while the window is open, substitutes, the copied shopping list,
// and what a screen reader and the keyboard meet.
#include "bar/bar_file.h"
#include "bar/my_bar.h"
#include "faulty_vfs.h"
#include "full_disks.h"
#include "platform/panel3d.h"
#include "shell_fixture.h"
#include "store/new_drink.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>

using namespace testing_support;
using shell::OtherWindow;

namespace {

// The indexes tie these drinks to the lines in bar_lines(), and the tests use them as store
// positions: 4 is "Rum Neat", 6 is "Spiced Float".
std::vector<TestDrink> bar_drinks() {
    const auto drink = [](int index, const char* name) {
        return TestDrink{index, QString::fromUtf8(name), QStringLiteral("Mix."), QString(), false,
                         {}};
    };
    return {drink(1, "Gin Fizz"), drink(2, "Gimlet"),       drink(3, "Old Fashioned"),
            drink(4, "Rum Neat"), drink(5, "Crème Cooler"), drink(6, "Spiced Float")};
}

// The texts differ from the entry names on purpose. "gin" and "Lime Juice" differ in case, "Soda
// water" is listed as Club soda, "Crushed ice" as Ice, "Orange slices" in the singular; "Bourbon
// or rye whiskey" gives two entries, the "Cat" line none, and "Zest of yuzu" is unknown to the
// knowledge.
std::vector<TestLine> bar_lines() {
    const auto line = [](int drink, const char* ingredient, const char* unit = "oz") {
        return TestLine{drink, 1.0, QString::fromUtf8(unit), QString::fromUtf8(ingredient)};
    };
    return {line(1, "Cocktail", "Cat"), line(1, "Gin"),
            line(1, "Lime juice"),      line(1, "Soda water"),
            line(1, "Sugar"),           line(2, "gin"),
            line(2, "Lime Juice"),      line(3, "Bourbon or rye whiskey"),
            line(3, "Sugar"),           line(3, "Water"),
            line(4, "Light rum"),       line(5, "Crème de cacao"),
            line(5, "Soda water"),      line(5, "Crushed ice"),
            line(6, "Spiced rum"),      line(6, "Vanilla ice cream"),
            line(6, "Orange slices"),   line(6, "Zest of yuzu")};
}

// Every row as shown; headings of the Ingredients list in brackets.
QStringList shown(const QAbstractItemView* view) {
    QStringList texts;
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex at = model->index(r, 0);
        // A heading is told from an entry by its flags: it cannot be checked by the user. The
        // other lists have no headings, so their rows are taken as they are.
        const bool heading = view->objectName() == QLatin1String("Ingredients") &&
                             !(at.flags() & Qt::ItemIsUserCheckable);
        texts << (heading ? QStringLiteral("[%1]").arg(at.data().toString())
                          : at.data().toString());
    }
    return texts;
}

// Names in the order of the list, not of the ticking. An entry that a substitute stands for is
// partially checked and is left out here.
QStringList ticked(const bar::MyBar* w) {
    QStringList names;
    const QAbstractItemModel* model = w->Ingredients->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex at = model->index(r, 0);
        if (at.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            names << at.data().toString();
    }
    return names;
}

// The text must match in full, with any suffix such as "(+1)". When no row has it the result is an
// invalid index, not a failure, so a caller that depends on the row has to check.
QModelIndex row_of(const QAbstractItemView* view, const QString& text) {
    const QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        if (model->index(r, 0).data().toString() == text)
            return model->index(r, 0);
    }
    return {};
}

// An item view takes its mouse events on the viewport, and visualRect() is in the viewport's
// coordinates.
void click(QAbstractItemView* view, const QModelIndex& at) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
}

void double_click(QAbstractItemView* view, const QModelIndex& at) {
    // Taken once, before the first click, because that click may change the rows; both clicks then
    // land on the same point, as a hand's would.
    const QPoint centre = view->visualRect(at).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
}

// A private config folder beside the shell's private folders.
class BarFixture : public ShellFixture {
public:
    // The variable is set before a test opens the program, so the bar file and the user's
    // knowledge file end up in the temporary folder and not in the real configuration of whoever
    // runs the tests.
    BarFixture() : old_config_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    ~BarFixture() { qputenv("XDG_CONFIG_HOME", old_config_); }

    QString bar_file() const { return config_.filePath(QStringLiteral("pourbook/bar.json")); }
    QString knowledge_file() const {
        return config_.filePath(QStringLiteral("pourbook/bar-knowledge.txt"));
    }
    // Reads the file again at each call, so it tells what was saved and not what the window holds.
    QStringList stored() const { return bar::read_bar_file(bar_file()).names; }

    // Goes through the menu command as a user would. Gives null when there is no such window or it
    // does not appear in time, so the tests verify the pointer before using it.
    bar::MyBar* open_bar() {
        window()->m_my_bar->trigger();
        auto* w = qobject_cast<bar::MyBar*>(program()->window(OtherWindow::MyBar));
        return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

private:
    QByteArray old_config_;
    QTemporaryDir config_;
};

} // namespace

// Each test makes its own BarFixture, opens the drinks and then the bar, acts on the widgets and
// compares the lists, the captions or the files. A message box must be announced with
// expect_message() before the step that raises it; told() then checks its text and icon.
class MyBarTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opens_from_the_reference_menu_with_the_starter_bottles() {
        BarFixture f;
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        // The command is expected at the end of the Reference menu.
        QCOMPARE(f.window()->m_reference_header->actions().back(), f.window()->m_my_bar);
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Tapwright Tobi's Bar"));
        // Under their groups, by the knowledge's names; a text it does not know under Other.
        QCOMPARE(shown(w->Ingredients), QStringList({"[Spirits]",
                                                     "Bourbon",
                                                     "Gin",
                                                     "Light rum",
                                                     "Rye whiskey",
                                                     "Spiced rum",
                                                     "[Liqueurs]",
                                                     "Crème de cacao",
                                                     "[Juices]",
                                                     "Lime juice",
                                                     "[Mixers]",
                                                     "Club soda",
                                                     "[Dairy and eggs]",
                                                     "Vanilla ice cream",
                                                     "[Fruit, herbs and garnishes]",
                                                     "Orange slice",
                                                     "[Pantry]",
                                                     "Ice",
                                                     "Sugar",
                                                     "Water",
                                                     "[Other]",
                                                     "Zest of yuzu"}));
        // Salt is not used by these drinks.
        QCOMPARE(ticked(w), QStringList({"Ice", "Sugar", "Water"}));
        // Gin Fizz still lacks gin, lime juice and club soda, and Spiced Float is as far off, so
        // these two appear in none of the three lists.
        QCOMPARE(shown(w->Can_Make), QStringList{});
        // Sugar and water are on hand, so Old Fashioned lacks a single requirement, although two
        // different bottles would meet it.
        QCOMPARE(shown(w->One_Short), QStringList({"Old Fashioned (needs Bourbon or Rye whiskey)",
                                                   "Rum Neat (needs Light rum)"}));
        // The crushed ice of Crème Cooler is met by the ticked Ice, which leaves two of its three
        // ingredients to get.
        QCOMPARE(shown(w->Two_Short),
                 QStringList({"Crème Cooler (needs Crème de cacao and Club soda)",
                              "Gimlet (needs Gin and Lime juice)"}));
        // The number is how many drinks the bottle would complete. Bourbon and rye each complete
        // Old Fashioned; gin is not offered, since Gimlet would still lack lime juice.
        QCOMPARE(shown(w->Buy_Next),
                 QStringList({"Bourbon (+1)", "Light rum (+1)", "Rye whiskey (+1)"}));
        // The visible caption carries the access key mark, while the accessible name below is the
        // same kind of text without it.
        QCOMPARE(w->Can_Make_Label->text(), QStringLiteral("You can &make (0)"));
        QCOMPARE(w->One_Short->accessibleName(), QStringLiteral("One bottle short (2)"));
        QCOMPARE(w->Two_Short_Label->text(), QStringLiteral("&Two bottles short (2)"));
        // Nothing is written before the first tick.
        QVERIFY(!QFile::exists(f.bar_file()));

        // A second choice of the command brings the same window to the front.
        w->hide();
        // The hidden window is shown again, not replaced: the pointer has to be the same.
        QCOMPARE(f.open_bar(), w);
        QVERIFY(w->isVisible());
    }

    void ticks_follow_into_the_lists_and_the_file() {
        BarFixture f;
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        // Names no drink uses stay in the file, shown nowhere.
        QVERIFY(bar::write_bar_file(f.bar_file(), {"Unicorn tears", "ice"}).ok());
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        // An existing bar file replaces the starter bottles, so Sugar and Water are not ticked.
        // The lower-case "ice" still finds its entry.
        QCOMPARE(ticked(w), QStringList{"Ice"});

        // One entry is ticked with the mouse and one with the keyboard, as both ways have to reach
        // the lists and the file.
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Gin")));
        w->Ingredients->setFocus();
        w->Ingredients->setCurrentIndex(row_of(w->Ingredients, QStringLiteral("Lime juice")));
        QTest::keyClick(w->Ingredients, Qt::Key_Space);
        QCOMPARE(ticked(w), QStringList({"Gin", "Lime juice", "Ice"}));
        QCOMPARE(shown(w->Can_Make), QStringList{"Gimlet"});
        QCOMPARE(w->Can_Make->accessibleName(), QStringLiteral("You can make (1)"));
        // Old Fashioned has dropped out, since without sugar and water it now lacks three things;
        // Gin Fizz lacks club soda and sugar.
        QCOMPARE(shown(w->One_Short), QStringList({"Rum Neat (needs Light rum)"}));
        // The names read from the file keep their order and spelling, and new ticks are added at
        // the end.
        QCOMPARE(f.stored(), QStringList({"Unicorn tears", "ice", "Gin", "Lime juice"}));

        // The list entries read as shown.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w->Buy_Next);
        QVERIFY(list && list->childCount() == 1);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Light rum (+1)"));

        // A double-click on "Buy next" ticks its bottle; a click on a ticked entry unticks it.
        double_click(w->Buy_Next, row_of(w->Buy_Next, QStringLiteral("Light rum (+1)")));
        QCOMPARE(shown(w->Can_Make), QStringList({"Gimlet", "Rum Neat"}));
        // Unticking takes out the stored "ice" although the entry is spelled "Ice", and leaves the
        // name that no drink uses.
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Ice")));
        QCOMPARE(f.stored(), QStringList({"Unicorn tears", "Gin", "Lime juice", "Light rum"}));
        // A heading ticks nothing.
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Spirits")));
        QCOMPARE(ticked(w), QStringList({"Gin", "Light rum", "Lime juice"}));

        // The next run starts with the same bar.
        shell::Program* next = f.make_program();
        QVERIFY(next->open(QString()));
        next->main_window().show();
        w = f.open_bar();
        QVERIFY(w);
        QCOMPARE(ticked(w), QStringList({"Gin", "Light rum", "Lime juice"}));
    }

    void find_keeps_the_entries_with_a_word_starting_so() {
        BarFixture f;
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        // Typed in capitals to show that case does not matter. Headings without a remaining entry
        // go too.
        QTest::keyClicks(w->Find, QStringLiteral("CRÈME"));
        QCOMPARE(shown(w->Ingredients), QStringList({"[Liqueurs]", "Crème de cacao"}));
        // Without regard to accents; at the start of a word only: not "Spiced rum".
        w->Find->clear();
        QTest::keyClicks(w->Find, QStringLiteral("ice"));
        QCOMPARE(shown(w->Ingredients),
                 QStringList({"[Dairy and eggs]", "Vanilla ice cream", "[Pantry]", "Ice"}));
        // A tick of a found entry is the tick of that entry.
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Vanilla ice cream")));
        // The clear button has a name, and clears.
        QCOMPARE(w->Find_Clear->text(), QStringLiteral("Clear Find"));
        // The clear button shows while Find has text and goes away once it is empty.
        QVERIFY(w->Find_Clear->isVisible());
        w->Find_Clear->trigger();
        QVERIFY(w->Find->text().isEmpty());
        QVERIFY(!w->Find_Clear->isVisible());
        // Read with the full list back: the click on a row of the shortened list must have ticked
        // that entry and not the one at the same row of the full list.
        QCOMPARE(ticked(w), QStringList({"Vanilla ice cream", "Ice", "Sugar", "Water"}));
    }

    void a_chosen_drink_shows_in_the_main_window() {
        BarFixture f;
        // Installed before the drink file is opened, so that the database's file access goes
        // through it.
        FaultyVfs& vfs = FaultyVfs::install();
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        // Enough for Rum Neat and Gimlet, and without the starter bottles: a bar file that exists
        // is taken as it is.
        QVERIFY(bar::write_bar_file(f.bar_file(), {"Light rum", "Gin", "Lime juice"}).ok());
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        // The marks of the drink left are stored first; when that fails, the user is told and
        // the window stays.
        f.window()->show_tried(true);
        // This first save gets the copying out of the way; the fault armed below then meets the
        // storing of the rating instead.
        f.program()->store().Save_Tried_Rating(); // the copy of the file is made by now
        f.window()->enable_rating(true);
        // The new rating is so far just shown in the window. Choosing another drink is what has to
        // store it.
        f.window()->show_rating(QStringLiteral("9"));
        vfs.arm(kAnyFault, 1);
        f.boxes().expect_message();
        double_click(w->Can_Make, row_of(w->Can_Make, QStringLiteral("Rum Neat")));
        vfs.disarm();
        QVERIFY(told(f.boxes(), QString(), platform::MessageIcon::Critical));
        QVERIFY(w->isVisible());
        // The failed store must not lose the rating by moving on, so the main window still stands
        // on drink 1.
        QCOMPARE(f.program()->store().Current_Index, 1);

        double_click(w->Can_Make, row_of(w->Can_Make, QStringLiteral("Rum Neat")));
        QCOMPARE(f.program()->store().Current_Index, 4);
        QCOMPARE(f.window()->drink_name->caption(), QStringLiteral("Rum Neat"));
        QVERIFY(!w->isVisible());
        // The second choice stored the rating that was waiting, and stored it with the drink left,
        // not with the one chosen.
        QCOMPARE(f.program()->store().read_drink(1)->rating, QStringLiteral("9"));

        // Enter on a drink one bottle short.
        w = f.open_bar();
        QVERIFY(w);
        // With light rum, gin and lime juice already ticked, club soda leaves sugar as the one
        // thing Gin Fizz lacks.
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Club soda")));
        w->One_Short->setFocus();
        w->One_Short->setCurrentIndex(
            row_of(w->One_Short, QStringLiteral("Gin Fizz (needs Sugar)")));
        // Guards the key press below: without a current row, Return would choose nothing and the
        // cause would be hard to see.
        QVERIFY(w->One_Short->currentIndex().isValid());
        QTest::keyClick(w->One_Short, Qt::Key_Return);
        QCOMPARE(f.program()->store().Current_Index, 1);
    }

    void a_damaged_bar_file_is_told_once_and_kept_aside() {
        BarFixture f;
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        QVERIFY(QDir().mkpath(QFileInfo(f.bar_file()).absolutePath()));
        // The byte 0xFF cannot occur in UTF-8, so the name in this otherwise well-formed JSON is
        // unreadable.
        QVERIFY(write_bytes(f.bar_file(), "{\"on_hand\": [\"G\xff\"]}"));
        f.boxes().expect_message();
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        const QString aside = f.bar_file() + QStringLiteral(".damaged");
        QVERIFY(told(f.boxes(), QDir::toNativeSeparators(aside), platform::MessageIcon::Warning));
        // Worded for a person, not in the JSON parser's words.
        QVERIFY(
            told(f.boxes(), QStringLiteral("is not a bar file"), platform::MessageIcon::Warning));
        // The file set aside holds the same bytes, so its owner can still rescue names from it.
        QCOMPARE(bytes_of(aside), QByteArray("{\"on_hand\": [\"G\xff\"]}"));
        // With nothing readable the window starts as on a first run.
        QCOMPARE(ticked(w), QStringList({"Ice", "Sugar", "Water"}));
        // Opening again tells nothing more (the fixture's boxes are strict).
        w->hide();
        QCOMPARE(f.open_bar(), w);
    }

    void a_failed_save_is_told_once() {
        BarFixture f;
        // Opening the drinks does not touch the bar's folder yet, so the obstacle can still be put
        // in its place below.
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        // A file where the bar's folder should be.
        QVERIFY(write_bytes(QFileInfo(f.bar_file()).absolutePath(), "not a folder"));
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        f.boxes().expect_message();
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Gin")));
        QVERIFY(
            told(f.boxes(), QStringLiteral("could not be saved"), platform::MessageIcon::Warning));
        // No message is announced for this second tick, so another box would fail the test. The
        // tick itself still counts: with Gin it completes Gimlet, saved or not.
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Lime juice")));
        QCOMPARE(shown(w->Can_Make), QStringList{"Gimlet"});
    }

    // On a full disk a tick is told, and the bar on disk keeps every bottle it had: the next
    // start finds it whole.
    void a_tick_on_a_full_disk_is_told_and_keeps_the_bar() {
        BarFixture f;
        SmallFileSystem full;
        if (!full.ok())
            QSKIP("no tmpfs can be mounted here");
        // Overrides the folder set by the fixture, so the path is built here and f.bar_file()
        // would point elsewhere. The fixture's destructor puts the first value back.
        qputenv("XDG_CONFIG_HOME", full.path().toLocal8Bit());
        const QString file = full.file(QStringLiteral("pourbook/bar.json"));
        QVERIFY(bar::write_bar_file(file, {"Gin", "Ice"}).ok());
        const QByteArray before = bytes_of(file);
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        // Filled after the bar was written and read, so that it is the save of the next tick that
        // runs out of space.
        QVERIFY(full.fill());
        f.boxes().expect_message();
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Lime juice")));
        QVERIFY(
            told(f.boxes(), QStringLiteral("the disk is full"), platform::MessageIcon::Warning));
        QCOMPARE(shown(w->Can_Make), QStringList{"Gimlet"});
        // A save that emptied the old file before writing the new one would lose the bar here; the
        // bytes must be as they were.
        QCOMPARE(bytes_of(file), before);
        QCOMPARE(bar::read_bar_file(file).names, QStringList({"Gin", "Ice"}));
    }

    // A FIFO at the bar's place would block the whole program on its first read.
    void a_fifo_for_the_bar_file_is_told_and_left_alone() {
        BarFixture f;
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        QVERIFY(QDir().mkpath(QFileInfo(f.bar_file()).absolutePath()));
        QVERIFY(make_fifo(f.bar_file()));
        f.boxes().expect_message();
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        QVERIFY(
            told(f.boxes(), QStringLiteral("not a regular file"), platform::MessageIcon::Warning));
        QCOMPARE(ticked(w), QStringList({"Ice", "Sugar", "Water"}));
        // A second box, this time for the save: the first was for the read at opening.
        f.boxes().expect_message();
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Gin")));
        QVERIFY(
            told(f.boxes(), QStringLiteral("could not be saved"), platform::MessageIcon::Warning));
        // A save that puts a new file in place by renaming would have replaced the FIFO. It must
        // still exist and still not be a regular file.
        QVERIFY(!QFileInfo(f.bar_file()).isFile());
        QVERIFY(QFileInfo(f.bar_file()).exists());
    }

    void drinks_saved_while_open_show_at_the_next_tick_or_opening() {
        BarFixture f;
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        store::DrinkStore& store = f.program()->store();
        store::DrinkEdit renamed;
        // Overwrites Rum Neat in the store directly, so the open window gets no click or key that
        // would tell it.
        renamed.target = 4;
        renamed.changed = true;
        renamed.name = QStringLiteral("Rum Straight");
        renamed.units[1] = QStringLiteral("oz");
        renamed.ingredients[1] = QStringLiteral("Light rum");
        store.Save_Drink(renamed);
        // This tick has to bring in the new name as well as the bottle; the old "Rum Neat" would
        // show that the drinks were not read again.
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Light rum")));
        QCOMPARE(shown(w->Can_Make), QStringList{"Rum Straight"});

        store::DrinkEdit added;
        // Replaces Spiced Float, the last of the six, and brings in an ingredient that no drink
        // had before.
        added.target = 6;
        added.changed = true;
        added.name = QStringLiteral("Vodka Rocks");
        added.units[1] = QStringLiteral("oz");
        added.ingredients[1] = QStringLiteral("Vodka");
        added.units[2] = QStringLiteral("oz");
        added.ingredients[2] = QStringLiteral("Ice");
        store.Save_Drink(added);
        // Choosing the command while the window is already visible has to read the drinks again
        // too.
        QCOMPARE(f.open_bar(), w);
        QVERIFY(shown(w->Ingredients).contains(QStringLiteral("Vodka")));
        QVERIFY(shown(w->One_Short).contains(QStringLiteral("Vodka Rocks (needs Vodka)")));
        // The entries were built anew with Vodka among them, and the ticks must stay with their
        // names and not with their rows.
        QCOMPARE(ticked(w), QStringList({"Light rum", "Ice", "Sugar", "Water"}));
    }

    void imported_drinks_show_at_the_next_tick() {
        BarFixture f;
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        store::NewDrink imported;
        imported.name = QStringLiteral("Vodka Rocks");
        imported.lines.push_back({2.0, QStringLiteral("oz"), QStringLiteral("Vodka")});
        f.program()->store().append_drinks({imported}, {});
        // The click meets the list without Vodka, and the list is then rebuilt with it; the tick
        // must still be Gin's.
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Gin")));
        QVERIFY(shown(w->Ingredients).contains(QStringLiteral("Vodka")));
        QVERIFY(shown(w->One_Short).contains(QStringLiteral("Vodka Rocks (needs Vodka)")));
        QCOMPARE(ticked(w), QStringList({"Gin", "Ice", "Sugar", "Water"}));
    }

    void a_click_after_a_double_click_ticks() {
        BarFixture f;
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        // A double-click is one tick.
        double_click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Gin")));
        QCOMPARE(ticked(w), QStringList({"Gin", "Ice", "Sugar", "Water"}));
        // Waits past the double-click time, so the next click counts as a new one and not as part
        // of the double-click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        click(w->Ingredients, row_of(w->Ingredients, QStringLiteral("Lime juice")));
        QCOMPARE(ticked(w), QStringList({"Gin", "Lime juice", "Ice", "Sugar", "Water"}));
    }

    void escape_hides_the_window() {
        BarFixture f;
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        // The line edit and the lists handle keys themselves, so Escape has to get past each of
        // them to the window. The pointers stay good through the loop because reopening shows the
        // same window.
        for (QWidget* focus :
             std::initializer_list<QWidget*>{w->Find, w->Ingredients, w->Buy_Next}) {
            // The round before has hidden the window, and a hidden widget could not take the
            // focus.
            w = f.open_bar();
            QVERIFY(w);
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
            QVERIFY2(!w->isVisible(), qPrintable(focus->objectName()));
        }
    }

    void a_screen_reader_meets_check_boxes_and_names() {
        BarFixture f;
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w->Ingredients);
        QVERIFY(list);
        const QModelIndex gin = row_of(w->Ingredients, QStringLiteral("Gin"));
        // The accessible children follow the rows of the list, headings included, so the model's
        // row serves as the child's index.
        QAccessibleInterface* cell = list->child(gin.row());
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Gin"));
        QVERIFY(cell->state().checkable);
        QVERIFY(!cell->state().checked);
        click(w->Ingredients, gin);
        // The child is asked for again after the tick instead of reusing the one from before.
        QVERIFY(list->child(gin.row())->state().checked);
        // Every caption has its own access key.
        QSet<QChar> keys;
        int captions = 0;
        for (QLabel* label : w->findChildren<QLabel*>()) {
            const qsizetype amp = label->text().indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0 && label->buddy(), qPrintable(label->objectName()));
            // The letter after the mark, in lower case, because access keys do not tell case
            // apart. Equal keys fall together in the set and make it smaller than the count.
            keys.insert(label->text()[amp + 1].toLower());
            ++captions;
        }
        const QString copy = w->Copy_Buy_Next->text();
        keys.insert(copy[copy.indexOf(QLatin1Char('&')) + 1].toLower());
        // Six captions and the copy button need seven different keys; two sharing one would leave
        // six.
        QCOMPARE(keys.size(), captions + 1);
        // Pins the number of captions, so that the loop above cannot pass by finding no labels.
        QCOMPARE(captions, 6);
    }

    void buy_next_goes_to_the_clipboard() {
        BarFixture f;
        QVERIFY(f.open(bar_drinks(), bar_lines()));
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        // Emptied first, so that text left by an earlier copy cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(w->Copy_Buy_Next, Qt::LeftButton);
        const QString expected = QStringLiteral("Bourbon (+1)\nLight rum (+1)\nRye whiskey (+1)");
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        // Copy with a list focused copies the same; in Find it copies Find's text.
        QGuiApplication::clipboard()->clear();
        // Can_Make is empty here, so the copied text has to be the shopping list and not a row of
        // the focused list.
        w->Can_Make->setFocus();
        QTest::keyClick(w->Can_Make, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QTest::keyClicks(w->Find, QStringLiteral("gin"));
        // A line edit copies its selection, so the text must be selected for the key to copy it.
        w->Find->selectAll();
        QTest::keyClick(w->Find, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("gin"));
    }

    void a_substitute_counts_and_is_kept_with_the_bar() {
        BarFixture f;
        std::vector<TestLine> lines = bar_lines();
        // A second ingredient the knowledge does not know; the user's own knowledge line further
        // down is about it.
        lines.push_back({6, 1.0, QStringLiteral("oz"), QStringLiteral("Smoked pear brandy")});
        QVERIFY(f.open(bar_drinks(), lines));
        bar::MyBar* w = f.open_bar();
        QVERIFY(w);
        // Chosen from the entry's context menu and the list of entries.
        const QModelIndex yuzu = row_of(w->Ingredients, QStringLiteral("Zest of yuzu"));
        // The menu and the dialog may hold up this function while they are open, so both answers
        // are queued beforehand and run from the event loop meanwhile.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            menu->actions().front()->trigger();
            menu->close();
        });
        bool asked = false;
        // Runs later than the first timer, because the dialog appears once the menu's first action
        // has been triggered.
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            asked = true;
            dialog->setTextValue(QStringLiteral("Light rum"));
            dialog->accept();
        });
        // Sends the view's own signal with a point in the viewport, in place of a real right
        // click.
        Q_EMIT w->Ingredients->customContextMenuRequested(
            w->Ingredients->visualRect(yuzu).center());
        QTRY_VERIFY(asked);
        QVERIFY(
            shown(w->Ingredients).contains(QStringLiteral("Zest of yuzu (counts as Light rum)")));
        // The entry's text has changed with the substitute, so the row is looked up by the new
        // one. Ticking it meets the light rum of Rum Neat.
        click(w->Ingredients,
              row_of(w->Ingredients, QStringLiteral("Zest of yuzu (counts as Light rum)")));
        QVERIFY(shown(w->Can_Make).contains(QStringLiteral("Rum Neat")));
        // Light rum reads as stood for, not ticked.
        QCOMPARE(
            row_of(w->Ingredients, QStringLiteral("Light rum")).data(Qt::CheckStateRole).toInt(),
            int(Qt::PartiallyChecked));
        // The substitute is on the left of the sign and what it counts as on the right. It goes to
        // the user's own file, not to the bar file.
        QCOMPARE(bytes_of(f.knowledge_file()), QByteArray("Zest of yuzu < Light rum\n"));

        // The next run knows it; a line of the user's own is kept as it stands.
        QVERIFY(
            write_bytes(f.knowledge_file(),
                        "# mine\nZest of yuzu < Light rum\nbottle Smoked pear brandy < Brandy\n"));
        shell::Program* next = f.make_program();
        QVERIFY(next->open(QString()));
        next->main_window().show();
        w = f.open_bar();
        QVERIFY(w);
        // Needs both files: the tick of the yuzu from the bar file and what it counts as from the
        // knowledge file.
        QVERIFY(shown(w->Can_Make).contains(QStringLiteral("Rum Neat")));
        const int pear = w->matching().find_entry(QStringLiteral("Smoked pear brandy"));
        // The user's line about the pear brandy does not move it out of the group for unknown
        // texts.
        QCOMPARE(w->matching().entry_group(pear), bar::Group::Other);
        // False takes the substitute back. The yuzu is still ticked but no longer stands for light
        // rum, so Rum Neat leaves the list.
        w->count_as(w->matching().find_entry(QStringLiteral("Zest of yuzu")),
                    w->matching().find_entry(QStringLiteral("Light rum")), false);
        QVERIFY(!shown(w->Can_Make).contains(QStringLiteral("Rum Neat")));
        // Taking it back removes that one line; the user's remark and the other line stay byte for
        // byte.
        QCOMPARE(bytes_of(f.knowledge_file()),
                 QByteArray("# mine\nbottle Smoked pear brandy < Brandy\n"));
    }
};

QTEST_MAIN(MyBarTest)
#include "my_bar_test.moc"
