#include "editor/edit_drink.h"

#include "editor/typed_quantity.h"
#include "platform/command3d.h"
#include "platform/dialogs.h"
#include "platform/multi_line_text3d.h"
#include "platform/single_line_text3d.h"
#include "platform/window.h"
#include "quantities/formatting.h"
#include "quantities/unit_check.h"
#include "store/drink_store.h"
#include "store/store_error.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

namespace editor {

namespace {

// The units there are, as stored, two to a line: they are never translated.
QString offered_units() {
    QString lines;
    const auto& units = quantities::kOfferedUnits;
    for (std::size_t i = 0; i + 1 < units.size(); i += 2)
        lines += QStringLiteral("\r   %1\t%2")
                     .arg(QLatin1String(units[i].data(), qsizetype(units[i].size())),
                          QLatin1String(units[i + 1].data(), qsizetype(units[i + 1].size())));
    return lines;
}

QString unit_reject_message() {
    //: %1 is the list of the units there are, one pair to a line.
    return QCoreApplication::translate("editor::Edit_Drink", "Please enter a correct unit!%1")
        .arg(offered_units());
}

using store::DrinkEdit;

// Nine rows over 24 lines: the last scroll value shows lines 17 to 24 and one row past them.
constexpr int kLastScrollValue = DrinkEdit::kMaxLines - (forms::kIngredientRows - 1);

std::size_t at(int index) {
    return std::size_t(index);
}

} // namespace

Edit_Drink::Edit_Drink(store::DrinkStore& store, const store::DrinkView& main_view, QWidget* parent)
    : QWidget(parent), store_(store), main_view_(main_view) {
    setup_edit_drink(this);
    setAttribute(Qt::WA_DeleteOnClose);
    platform::Centre_Window(this);
    connect_controls();
    copy_shown_drink();
}

Edit_Drink::~Edit_Drink() {
    // The boxes are destroyed after this object; nothing they announce then is an edit.
    closing_ = true;
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

template <typename Box>
void Edit_Drink::watch_focus(Box* box, const std::function<void()>& gained,
                             const std::function<void(bool by_mouse)>& left) {
    connect(box, &Box::got_focus, this, [this, box, gained] {
        if (closing_)
            return;
        focused_box_ = box;
        gained();
    });
    connect(box, &Box::lost_focus, this, [this, box, left](Qt::FocusReason reason) {
        if (closing_ || focused_box_ != box)
            return;
        focused_box_ = nullptr;
        unit_refused_ = false;
        left(reason == Qt::MouseFocusReason);
    });
}

void Edit_Drink::connect_controls() {
    for (int r = 0; r < forms::kIngredientRows; ++r) {
        watch_focus(
            Quantity[at(r)], [this, r] { row_focus_gained(r, QuantityField); },
            [this, r](bool) { quantity_left(r); });
        watch_focus(
            Unit[at(r)], [this, r] { row_focus_gained(r, UnitField); },
            [this, r](bool by_mouse) { unit_left(r, by_mouse); });
        watch_focus(
            Ingredient[at(r)], [this, r] { row_focus_gained(r, IngredientField); },
            [this, r](bool) { ingredient_left(r); });
        connect(Ingredient[at(r)], &platform::SingleLineText3D::changed, this, [this, r] {
            if (!closing_)
                ingredient_changed(r);
        });
    }
    const auto name_gained = [this] { Delete_Row->setEnabled(false); };
    watch_focus(Drink_Name, name_gained, [this](bool) { text_left(Drink_Name, copied_name_); });
    watch_focus(d_Directions, name_gained,
                [this](bool) { text_left(d_Directions, copied_directions_); });
    watch_focus(d_Tapwright, name_gained,
                [this](bool) { text_left(d_Tapwright, copied_comments_); });

    connect(Ingredient_Scroll, &QScrollBar::valueChanged, this, &Edit_Drink::Refresh_Rows);
    connect(Delete_Row, &QAbstractButton::clicked, this, &Edit_Drink::delete_row_clicked);
    connect(Cancel_Button, &QAbstractButton::clicked, this, &Edit_Drink::cancel_clicked);
    connect(b_Save_Drink, &QAbstractButton::clicked, this, &Edit_Drink::save_clicked);
}

void Edit_Drink::copy_shown_drink() {
    const store::DrinkView& view = main_view_;
    edit_ = DrinkEdit{};
    edit_.target = store_.Current_Index;

    copied_name_ = view.shown_drink_name();
    copied_directions_ = view.shown_directions();
    copied_comments_ = view.shown_comments();
    Drink_Name->set_text(copied_name_);
    d_Directions->set_text(copied_directions_);
    d_Tapwright->set_text(copied_comments_);

    Ingredient_Scroll->setValue(0);
    const store::DrinkLines& lines = store_.lines;
    line_count_ = std::clamp(lines.count, 0, DrinkEdit::kMaxLines);
    for (int k = 1; k <= line_count_; ++k) {
        // Kept exactly as stored: an untouched line goes back to the file unchanged.
        edit_.quantities[at(k)] = lines.quantities[at(k)];
        edit_.units[at(k)] = lines.units[at(k)];
        edit_.ingredients[at(k)] = lines.ingredients[at(k)];
    }
    if (line_count_ > forms::kIngredientRows - 1) {
        Ingredient_Scroll->setEnabled(true);
        Ingredient_Scroll->setMaximum(line_count_ - (forms::kIngredientRows - 1));
    }
    Refresh_Rows();
}

bool Edit_Drink::english_units() const {
    return main_view_.english_units();
}

void Edit_Drink::Refresh_Rows() {
    shown_offset_ = Ingredient_Scroll->value();
    const quantities::UnitSystem system =
        english_units() ? quantities::UnitSystem::English : quantities::UnitSystem::Metric;
    bool numbered = true;
    for (int r = 0; r < forms::kIngredientRows; ++r) {
        const int k = line_of(r);
        const bool exists = is_line(k);
        Ing_Index[at(r)]->setText(numbered && exists ? QString::number(k) : QString());
        // A row without a number has nothing to read out either.
        Ing_Index[at(r)]->setVisible(!Ing_Index[at(r)]->text().isEmpty());

        const QString quantity = exists ? QString::fromStdString(quantities::Format_Quantity(
                                              edit_.quantities[at(k)], system))
                                        : QString();
        Quantity[at(r)]->set_text(quantity);
        recorded_quantity_[at(r)] = Quantity[at(r)]->text();
        Unit[at(r)]->set_text(exists ? edit_.units[at(k)] : QString());
        recorded_unit_[at(r)] = Unit[at(r)]->text();
        Ingredient[at(r)]->set_text(exists ? edit_.ingredients[at(k)].trimmed() : QString());
        // Filling counts as a change of the box, also when it held that text already: a stored
        // ingredient with blanks around it is recorded trimmed.
        ingredient_changed(r);

        for (platform::SingleLineText3D* box : {Quantity[at(r)], Unit[at(r)], Ingredient[at(r)]})
            box->set_read_only(!exists);
        name_row_for_screen_reader(r, k);
        numbered = !Ingredient[at(r)]->text().isEmpty();
    }
}

void Edit_Drink::name_row_for_screen_reader(int row, int line) {
    // The row's boxes are named after the line they show, as its number label reads.
    if (is_line(line)) {
        Quantity[at(row)]->setAccessibleName(tr("Quantity, line %1").arg(line));
        Unit[at(row)]->setAccessibleName(tr("Unit, line %1").arg(line));
        Ingredient[at(row)]->setAccessibleName(tr("Ingredient, line %1").arg(line));
    } else {
        Quantity[at(row)]->setAccessibleName(tr("Quantity, after the last line"));
        Unit[at(row)]->setAccessibleName(tr("Unit, after the last line"));
        Ingredient[at(row)]->setAccessibleName(tr("Ingredient, after the last line"));
    }
}

void Edit_Drink::row_focus_gained(int row, Field field) {
    Delete_Row->setEnabled(true);
    current_row_ = row;
    current_field_ = field;
}

void Edit_Drink::ingredient_changed(int row) {
    const int k = line_of(row);
    if (!is_line(k))
        return;
    const QString text = Ingredient[at(row)]->text();
    if (edit_.ingredients[at(k)] != text) {
        edit_.changed = true;
        edit_.ingredients[at(k)] = text;
    }
}

void Edit_Drink::quantity_left(int row) {
    const int k = line_of(row);
    const QString text = Quantity[at(row)]->text();
    if (!is_line(k) || text == recorded_quantity_[at(row)])
        return;
    recorded_quantity_[at(row)] = text;
    const double typed = typed_quantity(text);
    if (!same_in_single_precision(edit_.quantities[at(k)], typed)) {
        edit_.changed = true;
        edit_.quantities[at(k)] = typed;
    }
}

bool Edit_Drink::unit_left(int row, bool by_mouse) {
    platform::SingleLineText3D* box = Unit[at(row)];
    const int k = line_of(row);
    const QString text = box->text();
    if (!is_line(k) || text == recorded_unit_[at(row)])
        return true;

    const quantities::UnitCheck check = quantities::Check_Unit(text.toStdString());
    if (!check.accepted) {
        // Only a mouse press (a touch included) moves the focus on its way to a click. After
        // Tab, a shortcut or a screen reader's move, or when the box is read for a button
        // pressed without the mouse, no click is pending, whatever buttons are held meanwhile.
        unit_refused_ = by_mouse;
        platform::dialogs().beep();
        platform::dialogs().inform(this, QString(), unit_reject_message(),
                                   platform::MessageIcon::None);
        box->set_text(QString());
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const QString accepted = QString::fromStdString(check.text);
    box->set_text(accepted);
    recorded_unit_[at(row)] = box->text();
    if (edit_.units[at(k)] != accepted) {
        edit_.changed = true;
        edit_.units[at(k)] = accepted;
    }
    return true;
}

void Edit_Drink::ingredient_left(int row) {
    if (Ingredient[at(row)]->text().isEmpty()) {
        Quantity[at(row)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (row == forms::kIngredientRows - 1) {
        // Down one line, so that a further row is free; never past the view of line 24.
        const int next = std::min(Ingredient_Scroll->value() + 1, kLastScrollValue);
        if (Ingredient_Scroll->maximum() < next)
            Ingredient_Scroll->setMaximum(next);
        // The line just left now stands one row up; a Delete Row click that left it deletes
        // that line, not the one scrolled under the box.
        if (next != Ingredient_Scroll->value() && current_row_ == row)
            current_row_ = row - 1;
        // A view moved down must be able to come back up to line 1.
        Ingredient_Scroll->setEnabled(true);
        Ingredient_Scroll->setValue(next);
    }
    Refresh_Rows();
}

void Edit_Drink::text_left(const platform::Text3D* box, const QString& copied) {
    if (box->text() != copied)
        edit_.changed = true;
}

bool Edit_Drink::record_focused_box() {
    for (int r = 0; r < forms::kIngredientRows; ++r) {
        if (focused_box_ == Quantity[at(r)])
            quantity_left(r);
        else if (focused_box_ == Unit[at(r)])
            return unit_left(r, false);
    }
    text_left(Drink_Name, copied_name_);
    text_left(d_Directions, copied_directions_);
    text_left(d_Tapwright, copied_comments_);
    return true;
}

bool Edit_Drink::pending_typing() const {
    if (Drink_Name->text() != copied_name_ || d_Directions->text() != copied_directions_ ||
        d_Tapwright->text() != copied_comments_)
        return true;
    for (int r = 0; r < forms::kIngredientRows; ++r) {
        if (!is_line(line_of(r)))
            continue;
        if (focused_box_ == Quantity[at(r)] && Quantity[at(r)]->text() != recorded_quantity_[at(r)])
            return true;
        if (focused_box_ == Unit[at(r)] && Unit[at(r)]->text() != recorded_unit_[at(r)])
            return true;
    }
    return false;
}

bool Edit_Drink::has_unsaved_changes() const {
    return edit_.changed || pending_typing();
}

} // namespace editor
