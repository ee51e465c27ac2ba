// The search window against its design: caption, size, colour and font of the window, and each
// control's place (twips turned into pixels), kind, caption and font.
#include "form_layout.h"
#include "forms/select_screen_form.h"
#include "platform/gauge.h"
#include "platform/list_box.h"
#include "platform/option3d.h"
#include "platform/panel3d.h"

#include <QtTest>
#include <memory>
#include <set>

namespace {

using Kind = testing_support::ControlKind;

using testing_support::ExpectedControl;
using testing_support::Font;
using testing_support::pixels;

// The window itself is checked against this font, and so is every row below but Num_Drink, which
// has its own.
const Font kWindowFont{"MS Sans Serif", 7.8, true, false};

// Each row gives a control's name, its parent's name (empty when it stands on the window), left,
// top, width and height in twips, then kind, caption and font. Places count from the parent:
// Search_What_2 at 660, 480 lies inside Search_Frame, which is 3312 by 852, since 660 + 2052 =
// 2712 and 480 + 312 = 792.
const ExpectedControl kControls[] = {
    {"Select_Drink", "", 180, 1740, 3312, 3096, Kind::List, "", kWindowFont},
    {"Num_Drink", "", 3660, 60, 2604, 2112, Kind::Panel, "Panel3D1", {"Arial", 10.2, true, true}},
    {"Criterion", "", 180, 360, 3312, 372, Kind::TextBox, "", kWindowFont},
    {"Search_Frame", "", 180, 780, 3312, 852, Kind::Frame, " Search Database for: ", kWindowFont},
    {"Search_What_2", "Search_Frame", 660, 480, 2052, 312, Kind::Option3D, "Ingredients on Hand",
     kWindowFont},
    {"Search_What_1", "Search_Frame", 1740, 240, 1392, 312, Kind::Option3D, "Drink Names",
     kWindowFont},
    {"Search_What_0", "Search_Frame", 120, 240, 1212, 312, Kind::Option3D, "Ingredients",
     kWindowFont},
    {"Search_Panel", "", 360, 2160, 2952, 2052, Kind::Panel,
     "     Searching Database...      Please Wait", kWindowFont},
    {"PctDone", "", 372, 4200, 2952, 312, Kind::Gauge, "", kWindowFont},
    {"Search", "", 3660, 2580, 1272, 852, Kind::TextCommand, "Search", kWindowFont},
    {"Search_Data", "", 5100, 2580, 1212, 852, Kind::TextCommand, "Start Over", kWindowFont},
    {"Select_Button", "", 3660, 3720, 1272, 852, Kind::TextCommand, "Select Drink", kWindowFont},
    {"Cancel_Button", "", 5100, 3720, 1212, 852, Kind::PictureCommand, "Cancel", kWindowFont},
    {"Label1", "", 180, 120, 1992, 252, Kind::Label, "Search for...", kWindowFont},
};

} // namespace

class SelectScreenFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window_;
    // The form's pointers lead to widgets that are children of window_, so the form is declared
    // after the window and goes first.
    std::unique_ptr<forms::SelectScreenForm> form_;

private Q_SLOTS:
    // QtTest runs this before each test function and again before each data row, so no test sees
    // state left by another.
    void init() {
        window_ = std::make_unique<QWidget>();
        form_ = std::make_unique<forms::SelectScreenForm>();
        form_->setup_select_screen(window_.get());
    }
    void cleanup() {
        form_.reset();
        window_.reset();
    }

    void window() {
        QCOMPARE(window_->objectName(), QStringLiteral("Select_Screen"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Tapwright Tobi's List O' Drinks"));
        QCOMPARE(window_->size(), QSize(426, 330));
        testing_support::compare_fixed_frame(window_.get());
        QCOMPARE(window_->palette().color(QPalette::Window), QColor(192, 192, 192));
        testing_support::compare_font(window_.get(), kWindowFont);
    }

    // Only the row's index travels through the test data, so ExpectedControl needs no registration
    // with Qt's meta types.
    void controls_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kControls)); ++i)
            QTest::newRow(kControls[i].name) << i;
    }
    void controls() {
        QFETCH(int, row);
        testing_support::compare_control(window_.get(), window_.get(), kControls[row]);
    }

    // The reverse of controls(), which looks only at the rows of the table: a control added to the
    // form's places without a row here fails this comparison.
    void every_control_is_designed() {
        QCOMPARE(testing_support::place_names(forms::kSelectScreenPlaces),
                 testing_support::control_names(kControls));
    }

    void arrays_and_layering() {
        for (int i = 0; i < 3; ++i)
            QCOMPARE(form_->Search_What[std::size_t(i)]->objectName(),
                     QStringLiteral("Search_What_%1").arg(i));
        // The three mode buttons form one group.
        form_->Search_What[0]->setChecked(true);
        // Checking one button has to uncheck the other, which happens only while both belong to
        // the same exclusive group.
        form_->Search_What[2]->setChecked(true);
        QVERIFY(!form_->Search_What[0]->isChecked());
        // The search panel and the gauge lie behind the list.
        const QObjectList& order = window_->children();
        // Qt keeps sibling widgets in stacking order, lowest first, so a smaller index means
        // painted underneath.
        QVERIFY(order.indexOf(form_->Search_Panel) < order.indexOf(form_->Select_Drink));
        QVERIFY(order.indexOf(form_->PctDone) < order.indexOf(form_->Select_Drink));
    }
};

QTEST_MAIN(SelectScreenFormTest)
#include "select_screen_form_test.moc"
