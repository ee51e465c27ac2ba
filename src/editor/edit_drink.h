#pragma once
// The drink editor: a non-modal window on one drink, fixed when it opens, with its own copy of
// the drink's texts and lines. Nine rows show up to 24 lines through the scroll bar; each box
// records what the user changed when it loses the focus (ingredients at every change); Save
// hands the copy to the store, Cancel returns to the drink shown before.
//
//   view_drink --(Edit Drink / Add New Drink)--> Edit_Drink --(Save_Drink, show_drink)--> store
//                                                    ^
//        store.lines and the main window's texts ----+ (copied once, when it opens)
#include "forms/edit_drink_form.h"
#include "store/drink_edit.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

namespace platform {
class Text3D;
}
namespace store {
class DrinkStore;
class DrinkView;
} // namespace store

namespace editor {

class Edit_Drink : public QWidget, public forms::EditDrinkForm {
    Q_OBJECT
public:
    // Opens on what the main window (main_view) shows now, for the drink Current_Index. The
    // caller has set Saved_Index (and, for a new drink, Current_Index and the blank window)
    // before.
    Edit_Drink(store::DrinkStore& store, const store::DrinkView& main_view,
               QWidget* parent = nullptr);
    ~Edit_Drink() override;

    // The changed flag, or text typed into the box with the focus that no box has recorded yet.
    bool has_unsaved_changes() const;
    // Asks "Discard Changes?" when there are unsaved changes; true when they may be thrown away.
    bool confirm_discard();

    // The editor's own lines, changed flag and target; the three texts are taken from their
    // boxes when Save Drink is clicked.
    const store::DrinkEdit& content() const { return edit_; }
    int line_count() const { return line_count_; }
    int current_row() const { return current_row_; }
    int current_field() const { return current_field_; }

public Q_SLOTS:
    void Refresh_Rows();
    void delete_row_clicked();
    void cancel_clicked();
    void save_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum Field { QuantityField = 0, UnitField = 1, IngredientField = 2 };

    void connect_controls();
    void copy_shown_drink();
    // left hears whether a mouse press took the focus, which a click then follows.
    template <typename Box>
    void watch_focus(Box* box, const std::function<void()>& gained,
                     const std::function<void(bool by_mouse)>& left);
    void name_row_for_screen_reader(int row, int line);
    void row_focus_gained(int row, Field field);
    void quantity_left(int row);
    // False when the unit was refused. by_mouse: a mouse press took the focus, and the click
    // it begins is pending.
    bool unit_left(int row, bool by_mouse);
    void ingredient_left(int row);
    void ingredient_changed(int row);
    void text_left(const platform::Text3D* box, const QString& copied);
    // Records what the box with the focus holds, as leaving it would; false when a unit is
    // refused.
    bool record_focused_box();
    bool pending_typing() const;
    // Whether the click now arriving is the one a refused unit stops; it stops only that one.
    bool take_refused_click();

    // The line row r shows; lines past 24 exist on screen only, empty and read-only.
    int line_of(int row) const { return shown_offset_ + 1 + row; }
    static bool is_line(int line) { return line >= 1 && line <= store::DrinkEdit::kMaxLines; }
    bool english_units() const;
    // Cancel's question, return to the drink shown before, and closing.
    void cancel();
    void close_editor();

    store::DrinkStore& store_;
    const store::DrinkView& main_view_;
    store::DrinkEdit edit_;
    // The main window's texts as they were when the editor opened; leaving a box compares
    // with these.
    QString copied_name_;
    QString copied_directions_;
    QString copied_comments_;
    int line_count_ = 0;
    int current_row_ = 0;
    int current_field_ = QuantityField;
    // The scroll value the rows were last filled for.
    int shown_offset_ = 0;
    // What each quantity and unit box held when it was last filled or recorded; leaving a box
    // that still holds it changes nothing, so merely passing through never rounds a quantity
    // or refuses a stored unit.
    std::array<QString, forms::kIngredientRows> recorded_quantity_;
    std::array<QString, forms::kIngredientRows> recorded_unit_;
    // The box that last gained the focus and has not lost it: Qt may send a box a focus-out it
    // never had the focus for when a handler moves the focus, and that one is no leaving.
    const QWidget* focused_box_ = nullptr;
    // A unit was refused as a mouse press took the focus from it; the click that press begins
    // is not carried out.
    bool unit_refused_ = false;
    bool closing_ = false;
};

} // namespace editor
