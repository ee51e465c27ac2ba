/*
 * Builds the drink editor's controls into the window it is handed and keeps a pointer to each in
 * the form's members. Single controls find their places by name in kEditDrinkPlaces, while the
 * ingredient rows combine a column with a row index. The panel has to exist before the scroll bar
 * and the rows, which are its children, and the Tab chain comes after them because it links
 * finished widgets. No signals are connected here, and the texts put into the boxes are only
 * starting ones.
 */
#include "forms/edit_drink_form.h"

#include "forms/placing.h"
#include "platform/command3d.h"
#include "platform/field_limits.h"
#include "platform/fonts.h"
#include "platform/multi_line_text3d.h"
#include "platform/panel3d.h"
#include "platform/single_line_text3d.h"
#include "platform/twips.h"
#include "platform/window.h"

#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QWidget>

namespace forms {

namespace {

const QString kMsSans = QStringLiteral("MS Sans Serif");

// Passes the size along because a string_view need not end in a null character.
QString name_text(std::string_view name) {
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The name must match an entry of kEditDrinkPlaces exactly, capitals included; forms::placed
// asserts that it was found. Inside this unnamed namespace the helper hides the shared overloads,
// which is why row_box writes forms::placed in full.
template <typename Widget> Widget* placed(Widget* widget, std::string_view name) {
    return forms::placed(widget, kEditDrinkPlaces, name);
}

template <typename Box>
Box* text_box(QWidget* parent, std::string_view name, const QString& text, const QFont& font) {
    auto* box = placed(new Box(parent), name);
    box->set_text(text);
    box->setFont(font);
    return box;
}

// Crosses a column with a row: kUnitColumn and row 3 give a box named Unit_3 at left 1440, top
// 876. The row must be 0 to 8, since it indexes kRowBoxTops unchecked. Those tops are 264 to 278
// twips apart and the boxes 288 high, so neighbouring rows overlap by 10 to 24 twips.
platform::SingleLineText3D* row_box(QWidget* panel, const RowColumn& column, int row,
                                    const QString& text, int limit) {
    auto* box =
        forms::placed(new platform::SingleLineText3D(panel),
                      name_text(column.name) + QLatin1Char('_') + QString::number(row), column.left,
                      kRowBoxTops[std::size_t(row)], column.width, column.height);
    box->set_max_length(limit);
    box->set_text(text);
    box->setFont(platform::design_font(kMsSans, 7.8));
    return box;
}

} // namespace

// A second call on the same window would add another set of controls and point the members at
// those.
void EditDrinkForm::setup_edit_drink(QWidget* window) {
    using platform::design_font;
    window->setObjectName(QStringLiteral("Edit_Drink"));
    window->setWindowTitle(tr("Edit Drink Information - Tapwright Tobi's Drink Guide"));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    // Child widgets inherit this font unless they set their own, so the row boxes and row numbers
    // ask for theirs explicitly.
    window->setFont(design_font(kMsSans, 7.8, true));

    const QString arial = QStringLiteral("Arial");
    Drink_Name = text_box<platform::SingleLineText3D>(window, "Drink_Name", tr("Drink Name"),
                                                      design_font(arial, 10.8, true, true));
    Drink_Name->set_max_length(platform::kNameLimit);
    d_Directions = text_box<platform::MultiLineText3D>(window, "d_Directions", tr("Directions"),
                                                       design_font(arial, 9));
    d_Tapwright = text_box<platform::MultiLineText3D>(
        window, "d_Tapwright", QStringLiteral("Tapwright"), design_font(arial, 9));

    Panel3D3 = placed(new platform::Panel3D(window), "Panel3D3");
    Ingredient_Scroll = placed(new QScrollBar(Qt::Vertical, Panel3D3), "Ingredient_Scroll");
    Ingredient_Scroll->setRange(0, 16);
    Ingredient_Scroll->setPageStep(9);
    Ingredient_Scroll->setSingleStep(1);
    Ingredient_Scroll->setEnabled(false);
    // Clicking the scroll bar takes the focus, so the box being typed into records its text
    // before the rows move under it.
    Ingredient_Scroll->setFocusPolicy(Qt::WheelFocus);
    // Runs after the scroll bar is made, so the rows lie above it where they meet: the Ingredient
    // boxes end at 2340 + 3432 = 5772, 12 twips past the bar's left edge.
    setup_rows();

    Delete_Row = placed(new platform::Command3D(tr("Delete Row"), QString(), window), "Delete_Row");
    // Tab from a row reaches the button only past the texts, whose focus turns it off; a key
    // presses it from the row itself.
    Delete_Row->setShortcut(QKeySequence(Qt::ALT | Qt::Key_D));
    // A screen reader tells the key, which the caption does not show.
    Delete_Row->setAccessibleDescription(tr("Alt+D in an ingredient row"));
    Label1 = placed(plain_label(tr("Tapwright Tobi Says..."), window), "Label1");
    Label1->setWordWrap(true);
    Label1->setFont(design_font(arial, 9, true, true));
    Cancel_Button =
        placed(new platform::Command3D(tr("Cancel"), QStringLiteral(":/icons/cancel.svg"), window),
               "Cancel_Button");
    b_Save_Drink =
        placed(new platform::Command3D(tr("Save Drink"), QString(), window), "b_Save_Drink");

    // What a screen reader says for the boxes, which show no caption of their own.
    Drink_Name->setAccessibleName(tr("Drink name"));
    d_Directions->setAccessibleName(tr("Directions"));
    d_Tapwright->setAccessibleName(tr("Tapwright Tobi Says..."));
    Ingredient_Scroll->setAccessibleName(tr("Ingredient lines"));

    // Tab walks the window as it reads: the name, the rows left to right and top to bottom,
    // the scroll bar, the two texts, then the buttons.
    QWidget* previous = Drink_Name;
    // Each call links one widget behind the last and then becomes the last itself, so the order of
    // the calls is the Tab order.
    auto chain = [&previous](QWidget* next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (int r = 0; r < kIngredientRows; ++r) {
        chain(Quantity[std::size_t(r)]);
        chain(Unit[std::size_t(r)]);
        chain(Ingredient[std::size_t(r)]);
    }
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (QWidget* next :
         {static_cast<QWidget*>(Ingredient_Scroll), static_cast<QWidget*>(d_Directions),
          static_cast<QWidget*>(d_Tapwright), static_cast<QWidget*>(b_Save_Drink),
          static_cast<QWidget*>(Cancel_Button), static_cast<QWidget*>(Delete_Row)})
        chain(next);

    platform::make_fixed_window(
        window, platform::twips_size(kEditDrinkClientWidth, kEditDrinkClientHeight));
}

void EditDrinkForm::setup_rows() {
    const QFont row_font = platform::design_font(kMsSans, 7.8);
    for (int r = 0; r < kIngredientRows; ++r) {
        const std::size_t i = std::size_t(r);
        // The columns are made from right to left because a later sibling lies on top: Quantity
        // ends at 300 + 1152 = 1452 and so covers the first 12 twips of Unit, which starts at
        // 1440.
        Ingredient[i] =
            row_box(Panel3D3, kIngredientColumn, r, tr("Ingredient"), platform::kIngredientLimit);
        Unit[i] = row_box(Panel3D3, kUnitColumn, r, tr("Unit"), platform::kUnitLimit);
        Quantity[i] = row_box(Panel3D3, kQuantityColumn, r, tr("Quantity"), 0);
        // Spoken row numbers count from 1, object names from 0: "Quantity, row 1" is Quantity_0.
        Quantity[i]->setAccessibleName(tr("Quantity, row %1").arg(r + 1));
        Unit[i]->setAccessibleName(tr("Unit, row %1").arg(r + 1));
        Ingredient[i]->setAccessibleName(tr("Ingredient, row %1").arg(r + 1));

        // Labels have their own table of tops, a little below the boxes' tops: 75 against 60 in
        // the first row, 342 against 336 in the second.
        auto* number =
            placed(plain_label(QString::number(r + 1), Panel3D3),
                   name_text(kIndexColumn.name) + QLatin1Char('_') + QString::number(r),
                   kIndexColumn.left, kRowLabelTops[i], kIndexColumn.width, kIndexColumn.height);
        number->setFont(row_font);
        Ing_Index[i] = number;
    }
}

} // namespace forms
