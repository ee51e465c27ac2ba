// The main window and the title window against their design: every control's place (twips
// turned into pixels), kind, caption and font, and the whole menu.
#include "form_layout.h"
#include "forms/splash_form.h"
#include "forms/view_drink_form.h"
#include "platform/command3d.h"
#include "platform/fonts.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "svg_drawn.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <set>

namespace {

using Kind = testing_support::ControlKind;

using testing_support::ExpectedControl;
using testing_support::Font;
using testing_support::pixels;

// The window's own font; among the controls only the two arrow buttons use it, and the other rows
// spell out theirs.
const Font kWindowFont{"Arial", 7.8, true, false};

// A parent name must be that of another row, or empty for a control on the client area. Places
// count from the parent: drink_rating starts at 48, 300 inside My_Rating, which is 1212 by 852,
// and ends at 48 + 1105 = 1153 across and 300 + 492 = 792 down.
const ExpectedControl kControls[] = {
    {"My_Rating", "", 6900, 1920, 1212, 852, Kind::Panel, "", {"MS Sans Serif", 7.8, true, false}},
    {"drink_rating",
     "My_Rating",
     48,
     300,
     1105,
     492,
     Kind::SingleText,
     "10",
     {"MS Sans Serif", 7.8, false, false}},
    {"drink_rating_label",
     "My_Rating",
     60,
     60,
     852,
     204,
     Kind::Label,
     "I Rate it a...",
     {"Arial", 7.8, true, true}},
    {"Panel3D2", "", 5580, 1920, 1212, 852, Kind::Panel, "", {"MS Sans Serif", 7.8, true, false}},
    {"Tried_Drink",
     "Panel3D2",
     420,
     360,
     372,
     372,
     Kind::Panel,
     "",
     {"Wingdings", 18, true, false}},
    {"Label4",
     "Panel3D2",
     36,
     60,
     1140,
     252,
     Kind::Label,
     "Tried Yet?",
     {"Arial", 7.8, true, true}},
    {"d_Tapwright",
     "",
     4260,
     3060,
     3852,
     2292,
     Kind::MultiText,
     "Tapwright",
     {"Arial", 9, false, false}},
    {"drink_name",
     "",
     120,
     120,
     4032,
     432,
     Kind::Panel,
     "Drink Name",
     {"MS Sans Serif", 9.6, false, true}},
    {"Ingredients",
     "",
     120,
     600,
     4032,
     2412,
     Kind::Panel,
     "Ingredients",
     {"Arial", 9, false, false}},
    {"Panel3D3", "", 4260, 1920, 1212, 852, Kind::Panel, "", {"MS Sans Serif", 7.8, true, false}},
    {"Number_People",
     "Panel3D3",
     360,
     385,
     492,
     312,
     Kind::SingleText,
     "1",
     {"MS Sans Serif", 9.6, false, false}},
    {"Less_People", "Panel3D3", 0, 360, 372, 372, Kind::Command, "", kWindowFont},
    {"More_People", "Panel3D3", 840, 360, 372, 372, Kind::Command, "", kWindowFont},
    {"Label2",
     "Panel3D3",
     60,
     60,
     1092,
     252,
     Kind::Label,
     "# Servings",
     {"Arial", 7.8, true, true}},
    {"d_directions",
     "",
     120,
     3060,
     4032,
     2292,
     Kind::MultiText,
     "Directions",
     {"Arial", 9, false, false}},
    {"b_Edit_Drink",
     "",
     4260,
     1020,
     1212,
     852,
     Kind::Command,
     "Edit Drink",
     {"MS Sans Serif", 7.8, true, false}},
    {"Exit_Application",
     "",
     6900,
     1020,
     1212,
     852,
     Kind::Command,
     "Goodbye",
     {"MS Sans Serif", 7.8, true, false}},
    {"Search_Drinks",
     "",
     5580,
     120,
     1212,
     852,
     Kind::Command,
     "Search",
     {"MS Sans Serif", 7.8, true, false}},
    {"Print_Drink",
     "",
     5580,
     1020,
     1212,
     852,
     Kind::Command,
     "Print Drink",
     {"MS Sans Serif", 7.8, true, false}},
    {"Next_Rec",
     "",
     6900,
     120,
     1212,
     852,
     Kind::Command,
     "Next",
     {"MS Sans Serif", 7.8, true, false}},
    {"Previous_Rec",
     "",
     4260,
     120,
     1212,
     852,
     Kind::Command,
     "Previous",
     {"MS Sans Serif", 7.8, true, false}},
    {"Label1",
     "",
     4260,
     2820,
     2652,
     252,
     Kind::Label,
     "Tapwright Tobi Says...",
     {"Arial", 9, true, true}},
};

// One menu entry as it must stand right after setup, before any drink has been recalled.
struct ExpectedItem {
    // Object name of the menu that holds the entry, which may itself be a submenu.
    const char* menu;
    // Object name of the action or, for an entry that opens a submenu, of that submenu.
    const char* name;
    const char* caption; // nullptr for a separator
    // In Qt's portable form, such as Ctrl+P; an empty string means the entry must have no
    // shortcut.
    const char* shortcut;
    bool visible;
};

// The rows of one menu must stand in the order the menu shows them, because menu_items() builds
// its expected lists straight from this order. m_stocked_bar appears in both roles: as an entry of
// m_reference_header and as the menu that holds the three bar sizes. A doubled ampersand in a
// caption shows as one, while a single one marks the access key.
const ExpectedItem kMenu[] = {
    {"m_file", "m_print_drink", "&Print Drink", "Ctrl+P", true},
    {"m_file", "m_print_preview", "Print Pre&view...", "", true},
    {"m_file", "m_blank_4", nullptr, "", true},
    {"m_file", "m_import_drinks", "&Import Drinks...", "", true},
    {"m_file", "m_export_drinks", "Expor&t Drinks...", "", true},
    {"m_file", "m_blank_1", nullptr, "", true},
    {"m_file", "m_exit", "E&xit", "", true},
    {"m_edit", "m_cut", "Cut", "Ctrl+X", false},
    {"m_edit", "m_copy", "Copy", "Ctrl+C", true},
    {"m_edit", "m_paste", "Paste", "Ctrl+V", false},
    {"m_edit", "m_blank_3", nullptr, "", true},
    {"m_edit", "m_add_drink", "Add New Drink", "Ctrl+A", true},
    {"m_unit", "m_units_0", "&English", "", true},
    {"m_unit", "m_units_1", "&Metric", "", true},
    {"m_drinklist", "m_drink_1", "drink1", "", true},
    {"m_drinklist", "m_drink_2", "drink2", "", false},
    {"m_drinklist", "m_drink_3", "drink3", "", false},
    {"m_drinklist", "m_drink_4", "drink4", "", false},
    {"m_drinklist", "m_drink_5", "drink5", "", false},
    {"m_drinklist", "m_drink_6", "drink6", "", false},
    {"m_drinklist", "m_drink_7", "drink7", "", false},
    {"m_drinklist", "m_drink_8", "drink8", "", false},
    {"m_drinklist", "m_drink_9", "drink9", "", false},
    {"m_reference_header", "m_stocked_bar", "The Well &Stocked Bar", "", true},
    {"m_reference_header", "m_measures", "&Measures && Conversions", "", true},
    {"m_reference_header", "m_bac_info", "&When to Say When...", "Ctrl+W", true},
    {"m_reference_header", "m_my_bar", "My &Bar...", "", true},
    {"m_stocked_bar", "m_small_bar", "Dorm", "", true},
    {"m_stocked_bar", "m_medium_bar", "Apartment", "", true},
    {"m_stocked_bar", "m_full_bar", "Fanatic", "", true},
    {"m_help", "m_help_search", "Search for Help on...", "F1", true},
    {"m_help", "m_blank_2", nullptr, "", true},
    {"m_help", "m_legal", "The &Legal Stuff", "", true},
    {"m_help", "m_about_drink", "About &Tapwright Tobi's Drink Guide", "", true},
    {"m_help", "m_about", "&About the Lantern Row Drinking Team", "", true},
    {"m_help", "m_tobi_thank", "Tobi's &Thanks", "", true},
    {"m_help", "m_how_to_reach", "&How to Reach Us", "", true},
};

} // namespace

// Each test gets a main window freshly filled by setup_view_drink(), so checks may read the
// starting state without undoing anything. The two tables above drive the control and menu tests;
// splash() builds its own window and uses neither member.
class ViewDrinkFormTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every data row too, so each control is checked in a window of its own.
    void init() {
        window_ = std::make_unique<QMainWindow>();
        form_ = std::make_unique<forms::ViewDrinkForm>();
        form_->setup_view_drink(window_.get());
    }
    // The form is released while the widgets its pointers lead to still exist; deleting the window
    // then deletes its children.
    void cleanup() {
        form_.reset();
        window_.reset();
    }

    void window() {
        QCOMPARE(window_->windowTitle(), QStringLiteral("Tapwright Tobi's Drink Guide"));
        // The design size covers the client area alone, so it is measured on the central widget
        // and not on the window.
        QCOMPARE(window_->centralWidget()->size(), QSize(550, 363));
        // The menu bar's height depends on font and style, so the window height is worked out from
        // its size hint: 363 pixels of client area plus the bar.
        QCOMPARE(window_->height(), 363 + window_->menuBar()->sizeHint().height());
        testing_support::compare_fixed_frame(window_.get());
        QVERIFY(!window_->windowIcon().isNull());
        testing_support::compare_font(window_.get(), kWindowFont);
    }

    // The control's name is the row's tag, so a failure says which control is wrong, and one
    // control can be run alone by its tag.
    void controls_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kControls)); ++i)
            QTest::newRow(kControls[i].name) << i;
    }
    // Rows without a parent are measured from the client_area widget, not from the window, whose
    // top is taken up by the menu bar.
    void controls() {
        QFETCH(int, row);
        testing_support::compare_control(
            window_.get(), window_->findChild<QWidget*>(QStringLiteral("client_area")),
            kControls[row]);
    }

    // Catches a control that the form places but the table lacks; controls() would never look at
    // it.
    void every_control_is_designed() {
        QCOMPARE(testing_support::place_names(forms::kViewDrinkPlaces),
                 testing_support::control_names(kControls));
    }

    void control_details() {
        QCOMPARE(form_->drink_rating->max_length(), 20);
        QCOMPARE(form_->Number_People->max_length(), 0);
        // The arrows carry no caption, so an icon that failed to load would leave an empty button;
        // hence the check for a null icon.
        for (platform::Command3D* arrow : {form_->Less_People, form_->More_People}) {
            QCOMPARE(arrow->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QVERIFY(!arrow->icon().isNull());
        }
        // The six large buttons share one look, a 32 by 32 picture with the caption beneath it.
        for (platform::Command3D* big :
             {form_->b_Edit_Drink, form_->Exit_Application, form_->Search_Drinks,
              form_->Print_Drink, form_->Next_Rec, form_->Previous_Rec}) {
            QCOMPARE(big->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QCOMPARE(big->iconSize(), QSize(32, 32));
        }
    }

    // Name and title are joined into one string per menu, such as m_edit=&Edit, so a single
    // comparison covers the number of menus, their order and which title belongs to which menu. It
    // relies on every entry of the bar opening a menu.
    void menu_bar() {
        QStringList titles;
        for (QAction* a : window_->menuBar()->actions())
            titles << a->menu()->objectName() + QLatin1Char('=') + a->text();
        QCOMPARE(titles, QStringList({"m_file=&File", "m_edit=&Edit", "m_unit=&Units",
                                      "m_drinklist=Re&call", "m_reference_header=&Reference",
                                      "m_help=&Help"}));
    }

    // Works in two passes: first the order of entries within each menu, then the properties of
    // each entry. An entry that is missing or extra shows up in the first pass, before its details
    // are looked at.
    void menu_items() {
        // Each menu's items in order, separators included.
        std::map<QString, QStringList> expected;
        // The first use of a menu name creates its empty list and later rows append to it, so
        // m_unit ends up with m_units_0, m_units_1.
        for (const ExpectedItem& e : kMenu)
            expected[QString::fromLatin1(e.menu)] << QString::fromLatin1(e.name);
        // The map goes through the menus by name and not in screen order, which does no harm here
        // because menu_bar() checks the order of the menus.
        for (const auto& [menu_name, names] : expected) {
            // The search goes down through all descendants, so the submenu m_stocked_bar is found
            // the same way as the menus on the bar.
            auto* menu = window_->findChild<QMenu*>(menu_name);
            QVERIFY2(menu, qPrintable(menu_name));
            QStringList actual;
            // An entry that opens a submenu is known by the submenu's name, since the names in the
            // table belong to the menu and not to its action. Hidden actions are in this list as
            // well, so m_cut and m_drink_2 must keep their places.
            for (QAction* a : menu->actions())
                actual << (a->menu() ? a->menu()->objectName() : a->objectName());
            QCOMPARE(actual, names);
        }

        for (const ExpectedItem& e : kMenu) {
            const QString name = QString::fromLatin1(e.name);
            QAction* a = window_->findChild<QAction*>(name);
            // No action bears a submenu's name, so the lookup falls back to the menu and takes the
            // action that stands for it in its parent. From there both sorts of entry go through
            // the same checks.
            if (!a) {
                auto* sub = window_->findChild<QMenu*>(name);
                QVERIFY2(sub, e.name);
                a = sub->menuAction();
            }
            // A null caption in the table and a separator in the menu must go together: neither
            // may occur without the other.
            QCOMPARE(a->isSeparator(), e.caption == nullptr);
            if (e.caption)
                QCOMPARE(a->text(), QString::fromUtf8(e.caption));
            // The portable form is the same on every platform and in every language. An action
            // without a shortcut gives an empty string, which matches the empty entry in the
            // table.
            QCOMPARE(a->shortcut().toString(QKeySequence::PortableText),
                     QString::fromLatin1(e.shortcut));
            // This is the action's own visible setting, so it can be read although neither the
            // menu nor the window has been shown.
            QCOMPARE(a->isVisible(), e.visible);
            // Qt disables hidden actions itself, so only the visible ones are checked.
            if (e.visible)
                QVERIFY2(a->isEnabled(), e.name);
        }
    }

    // English units are the starting choice, and no recall entry is tied to a drink yet.
    void units_and_recall_state() {
        QVERIFY(form_->m_units[0]->isCheckable() && form_->m_units[1]->isCheckable());
        QVERIFY(form_->m_units[0]->isChecked());
        QVERIFY(!form_->m_units[1]->isChecked());
        // m_drink_at() counts from 1, in step with the object names: m_drink_at(1) is m_drink_1
        // and m_drink_at(9) is m_drink_9.
        for (int i = 1; i <= 9; ++i) {
            QCOMPARE(form_->m_drink_at(i)->objectName(), QStringLiteral("m_drink_%1").arg(i));
            // An action whose data was never set gives an invalid QVariant, which reads as an
            // empty string.
            QCOMPARE(form_->m_drink_at(i)->data().toString(), QString());
        }
    }

    void splash() {
        forms::Splash splash;
        QCOMPARE(splash.windowTitle(), QStringLiteral("Tapwright Tobi's Drink Guide"));
        QCOMPARE(splash.size(), QSize(540, 310));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(splash.minimumSize(), splash.maximumSize());
        QVERIFY(!(splash.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(splash.Image1->geometry(), pixels(0, 0, 8136, 4692));
        const QPixmap picture = splash.Image1->pixmap();
        QVERIFY(!picture.isNull());
        // Drawn, not left blank: the title picture has more than one colour.
        const QImage image = picture.toImage();
        // The corner pixel is the reference; any sampled pixel that differs from it proves that
        // something was drawn.
        const QRgb first = image.pixel(0, 0);
        bool varied = false;
        // Every seventh pixel in both directions is enough to find a second colour, and both loops
        // stop at the first one.
        for (int y = 0; y < image.height() && !varied; y += 7)
            for (int x = 0; x < image.width() && !varied; x += 7)
                varied = image.pixel(x, y) != first;
        QVERIFY(varied);
        // The title drawn ahead at build time is the very picture the SVG gives.
        QCOMPARE(
            image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
            testing_support::svg_drawn_now(QStringLiteral(":/title.svg"), splash.Image1->size()));
    }

    // Every picture drawn ahead for start-up is there at ratio 1 and matches its SVG.
    void pictures_drawn_ahead_are_the_svg_pictures() {
        // The helper gathers all mismatches into one list, so an empty list means that every
        // picture agrees.
        QCOMPARE(testing_support::drawn_ahead_mismatches(), QStringList());
    }

private:
    // Declared before form_, so that even without cleanup() the form would be destroyed first.
    std::unique_ptr<QMainWindow> window_;
    std::unique_ptr<forms::ViewDrinkForm> form_;
};

QTEST_MAIN(ViewDrinkFormTest)
#include "view_drink_form_test.moc"
