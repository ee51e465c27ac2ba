// The editor window against its design: every control's place (twips turned into pixels),
// kind, caption or text and font, the nine ingredient rows, and the window itself.
#include "form_layout.h"
#include "forms/edit_drink_form.h"
#include "platform/command3d.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>
#include <set>

namespace {

using Kind = testing_support::ControlKind;

using testing_support::Font;

// The window itself, the panel, the scroll bar and the three command buttons are expected in this
// font. The controls of the ingredient rows use kRowFont, which differs only in the first flag.
const Font kWindowFont{"MS Sans Serif", 7.8, true, false};
const Font kRowFont{"MS Sans Serif", 7.8, false, false};

// Rows are filled by position, so the order of these fields must match the order of the values in
// expected_controls().
struct ExpectedControl {
    QString name;
    QString parent; // "Edit_Drink" for the window itself
    // Twips, counted from the parent's corner, not the window's: Ingredient_Scroll starts at 60
    // and is 2450 high, so it ends at 2510, inside the 2556 of Panel3D3.
    int left, top, width, height;
    Kind kind;
    QString caption;
    Font font;
    int limit; // characters; 0 for none or not a text box
};

// Builds a fresh list on each call: 9 single controls, then 9 rows of 4, 45 in all. The order must
// be the same on each call, because controls_data() hands out positions that controls() looks up
// again.
std::vector<ExpectedControl> expected_controls() {
    std::vector<ExpectedControl> c = {
        {"Drink_Name",
         "Edit_Drink",
         120,
         60,
         6072,
         432,
         Kind::SingleText,
         "Drink Name",
         {"Arial", 10.8, true, true},
         50},
        {"d_Directions",
         "Edit_Drink",
         120,
         3240,
         3912,
         1992,
         Kind::MultiText,
         "Directions",
         {"Arial", 9, false, false},
         0},
        {"d_Tapwright",
         "Edit_Drink",
         4140,
         3240,
         3732,
         1992,
         Kind::MultiText,
         "Tapwright",
         {"Arial", 9, false, false},
         0},
        {"Panel3D3", "Edit_Drink", 120, 600, 6072, 2556, Kind::Panel, "", kWindowFont, 0},
        {"Ingredient_Scroll", "Panel3D3", 5760, 60, 252, 2450, Kind::ScrollBar, "", kWindowFont, 0},
        {"Delete_Row", "Edit_Drink", 6480, 2160, 1272, 432, Kind::Command, "Delete Row",
         kWindowFont, 0},
        {"Label1",
         "Edit_Drink",
         6420,
         2760,
         1272,
         492,
         Kind::Label,
         "Tapwright Tobi Says...",
         {"Arial", 9, true, true},
         0},
        {"Cancel_Button", "Edit_Drink", 6480, 1140, 1272, 912, Kind::Command, "Cancel", kWindowFont,
         0},
        {"b_Save_Drink", "Edit_Drink", 6480, 120, 1272, 912, Kind::Command, "Save Drink",
         kWindowFont, 0},
    };
    // The steps are uneven (276, 276, then 264, and 278 at the end), so the tops are listed and
    // not computed. The labels sit 15, 6 and then 13 twips below their boxes.
    const int box_tops[] = {60, 336, 612, 876, 1140, 1404, 1668, 1932, 2210};
    const int label_tops[] = {75, 342, 625, 889, 1153, 1417, 1681, 1945, 2223};
    for (int k = 0; k < 9; ++k) {
        const QString n = QString::number(k);
        // Neighbours in a row overlap by 12 twips: Quantity ends at 300 + 1152 = 1452 while Unit
        // starts at 1440, and Unit ends at 2352 while Ingredient starts at 2340.
        c.push_back({"Ingredient_" + n, "Panel3D3", 2340, box_tops[k], 3432, 288, Kind::SingleText,
                     "Ingredient", kRowFont, 40});
        c.push_back({"Unit_" + n, "Panel3D3", 1440, box_tops[k], 912, 288, Kind::SingleText, "Unit",
                     kRowFont, 20});
        c.push_back({"Quantity_" + n, "Panel3D3", 300, box_tops[k], 1152, 288, Kind::SingleText,
                     "Quantity", kRowFont, 0});
        // Names count from 0 but the label shown counts from 1, so Ing_Index_0 reads "1".
        c.push_back({"Ing_Index_" + n, "Panel3D3", 60, label_tops[k], 192, 300, Kind::Label,
                     QString::number(k + 1), kRowFont, 0});
    }
    return c;
}

} // namespace

class EditDrinkFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    std::unique_ptr<forms::EditDrinkForm> form_;

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so no test sees
    // changes made by another.
    void init() {
        window_ = std::make_unique<QWidget>();
        form_ = std::make_unique<forms::EditDrinkForm>();
        form_->setup_edit_drink(window_.get());
    }
    // The form refers to controls that live under the window, so it goes first and does not
    // outlive them.
    void cleanup() {
        form_.reset();
        window_.reset();
    }

    void window() {
        QCOMPARE(window_->objectName(), QStringLiteral("Edit_Drink"));
        QCOMPARE(window_->windowTitle(),
                 QStringLiteral("Edit Drink Information - Tapwright Tobi's Drink Guide"));
        // Given directly in pixels, unlike the twips of the control table.
        QCOMPARE(window_->size(), QSize(532, 352));
        testing_support::compare_fixed_frame(window_.get());
        QVERIFY(window_->windowFlags() & Qt::Window);
        QCOMPARE(window_->palette().color(QPalette::Window), QColor(192, 192, 192));
        QVERIFY(window_->autoFillBackground());
        testing_support::compare_font(window_.get(), kWindowFont);
    }

    // The control's name is the row's tag, so a failure report says which control is wrong.
    void controls_data() {
        QTest::addColumn<int>("row");
        const auto controls = expected_controls();
        for (int i = 0; i < int(controls.size()); ++i)
            QTest::newRow(qPrintable(controls[std::size_t(i)].name)) << i;
    }
    void controls() {
        QFETCH(int, row);
        // This must be a copy: the vector is a temporary that dies at the end of the statement,
        // and a reference into it would dangle.
        const ExpectedControl c = expected_controls()[std::size_t(row)];
        // The search goes down through all levels, so it also finds controls inside Panel3D3. That
        // is why the parent is compared separately below.
        auto* w = window_->findChild<QWidget*>(c.name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), c.parent);
        QVERIFY(testing_support::has_kind(w, c.kind));
        testing_support::compare_layout(w, QRect(c.left, c.top, c.width, c.height), c.caption,
                                        c.font);
        // A failed check inside a helper returns only from the helper, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        // The cast gives null for anything but a text box, so the limit of other kinds is not
        // read.
        if (auto* text = qobject_cast<platform::Text3D*>(w))
            QCOMPARE(text->max_length(), c.limit);
    }

    // The reverse of controls(): an extra control fails here, and so does a direct child without a
    // name, which adds an empty string to the set.
    void every_control_is_designed() {
        std::set<QString> expected;
        for (const ExpectedControl& c : expected_controls())
            expected.insert(c.name);
        std::set<QString> built;
        // Direct children only, since a deep search would also collect inner parts such as the
        // viewport of a QPlainTextEdit. The panel's children therefore need their own loop.
        for (QWidget* w : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            built.insert(w->objectName());
        for (QWidget* w : form_->Panel3D3->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            built.insert(w->objectName());
        QCOMPARE(built, expected);
    }

    void arrays_and_details() {
        for (int r = 0; r < forms::kIngredientRows; ++r) {
            const auto i = std::size_t(r);
            // The array index must equal the number in the name, so that Ingredient[3] is the
            // control called Ingredient_3.
            QCOMPARE(form_->Ingredient[i]->objectName(), QStringLiteral("Ingredient_%1").arg(r));
            QCOMPARE(form_->Unit[i]->objectName(), QStringLiteral("Unit_%1").arg(r));
            QCOMPARE(form_->Quantity[i]->objectName(), QStringLiteral("Quantity_%1").arg(r));
            QCOMPARE(form_->Ing_Index[i]->objectName(), QStringLiteral("Ing_Index_%1").arg(r));
        }
        QScrollBar* scroll = form_->Ingredient_Scroll;
        QCOMPARE(scroll->orientation(), Qt::Vertical);
        QVERIFY(!scroll->isEnabled());
        QCOMPARE(scroll->minimum(), 0);
        QCOMPARE(scroll->maximum(), 16);
        // Qt sizes the slider as page over range plus page, here 9 / (16 + 9) of the track. The
        // page equals the nine rows built.
        QCOMPARE(scroll->pageStep(), 9);
        QCOMPARE(form_->Cancel_Button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(form_->Cancel_Button->iconSize(), QSize(32, 32));
        QVERIFY(!form_->Cancel_Button->icon().isNull());
        // The multi-line boxes wrap their words; the heading of the comments takes two lines.
        for (platform::Text3D* box : {form_->d_Directions, form_->d_Tapwright}) {
            // The text control wraps an inner editor; the cast is null if that editor is not a
            // multi-line one.
            auto* lines = qobject_cast<QPlainTextEdit*>(box->widget());
            QVERIFY(lines);
            QCOMPARE(lines->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        }
        QVERIFY(form_->Label1->wordWrap());
        QCOMPARE(form_->b_Save_Drink->toolButtonStyle(), Qt::ToolButtonTextOnly);
        QCOMPARE(form_->Delete_Row->toolButtonStyle(), Qt::ToolButtonTextOnly);
        // Setting the text of a Qt button replaces its shortcut, so Alt+D has to survive whatever
        // order setup uses.
        QCOMPARE(form_->Delete_Row->shortcut(), QKeySequence(Qt::ALT | Qt::Key_D));
    }

    // Tab walks the name, then each row left to right, then the texts and the buttons.
    void tab_order() {
        QList<QWidget*> expected{form_->Drink_Name};
        for (int r = 0; r < forms::kIngredientRows; ++r) {
            const auto i = std::size_t(r);
            expected << form_->Quantity[i] << form_->Unit[i] << form_->Ingredient[i];
        }
        expected << form_->d_Directions << form_->d_Tapwright << form_->b_Save_Drink
                 << form_->Cancel_Button << form_->Delete_Row;
        // The focus chain is a ring that also holds labels, panels and inner widgets, so only the
        // expected controls are kept. A missing control shortens the list and a misplaced one
        // changes its order; both fail the comparison.
        QList<QWidget*> chain;
        QWidget* w = expected.first();
        // The test comes after the step because the walk starts on the very widget that ends it.
        do {
            if (expected.contains(w))
                chain << w;
            w = w->nextInFocusChain();
        } while (w != expected.first());
        QCOMPARE(chain, expected);
    }
};

QTEST_MAIN(EditDrinkFormTest)
#include "edit_drink_form_test.moc"
