#pragma once
// The main window: the drink on screen (it is the store's DrinkView) and the commands of its
// buttons and menu. Stepping, servings, units, the tried mark, Copy and help are here; the
// Recall menu's list is in recall_list. The program object (program.h) owns it, opens the
// other windows it asks for and runs the exit sequence it asks for.
//
//   view_drink --(Load_Drink, Save_Tried_Rating)--> store::DrinkStore --> TPW77.ROL
//        ^                                                 |
//        +------------(DrinkView: show the drink)----------+
#include "forms/view_drink_form.h"
#include "printing/recipe_print.h"
#include "shell/recall_list.h"
#include "store/drink_store.h"
#include "store/drink_view.h"

#include <QMainWindow>
#include <QString>
#include <array>

namespace store {
class StoreError;
}

namespace shell {

// The windows that the exit command destroys, in the order it destroys them.
enum class OtherWindow {
    About_Box,
    Edit_Drink,
    Tobis_Thanks,
    Select_Screen,
    When_To_Say,
    When_Chart,
    MyBar
};
inline constexpr int kOtherWindowCount = 7;

// The tried mark's caption, which the symbol font draws as a check mark.
inline const QString kTriedCaption = QStringLiteral("\u00fc");

class view_drink : public QMainWindow, public forms::ViewDrinkForm, public store::DrinkView {
    Q_OBJECT
public:
    explicit view_drink(store::DrinkStore& store, QWidget* parent = nullptr);
    ~view_drink() override;

    store::DrinkStore& store() { return store_; }

    // What the window shows while a new drink is made, before the editor saves it.
    static store::NewDrinkPlaceholders new_drink_placeholders();

    // The last step of the exit sequence: the window closes without asking again.
    void close_for_exit();

    // DrinkView
    void show_drink_name(const QString& name) override;
    QString shown_drink_name() const override;
    void show_ingredient_list(const QString& text) override;
    void show_directions(const QString& text) override;
    void show_comments(const QString& text) override;
    QString shown_directions() const override;
    QString shown_comments() const override;
    void show_tried(bool tried) override;
    bool is_tried() const override;
    void show_rating(const QString& rating) override;
    QString rating() const override;
    void enable_rating(bool enabled) override;
    void enable_previous(bool enabled) override;
    void enable_next(bool enabled) override;
    QString servings_text() const override;
    bool english_units() const override;
    void Update_Recall_List() override;

Q_SIGNALS:
    // The exit command, from the Goodbye button, File > Exit or the window manager's close.
    void exit_requested();
    // Export Drinks: the export dialog over this window.
    void export_requested();
    // A command that opens another window.
    void window_requested(shell::OtherWindow which);
    // Edit Drink (on the shown drink) or Add New Drink (on a new one).
    void editor_requested(bool new_drink);
    // File > Import Drinks.
    void import_requested();

public Q_SLOTS:
    void next_drink();
    void previous_drink();
    void recall_choice(int item);
    void choose_units();
    void more_people();
    void less_people();
    void number_people_changed();
    void tried_drink_clicked();
    void rating_panel_clicked();
    void Copy_Drink_Text();
    // Print Drink: the shown drink as a recipe page on the default printer.
    void print_drink();
    // Print Preview: the page Print Drink would print, in the print preview.
    void print_preview();
    void export_drinks();
    void help_search();
    void Exit_Program();

    // Commands that open another window; the program object makes it.
    void search_drinks();
    void edit_drink();
    void add_new_drink();
    void import_drinks();
    void show_bar_list(int bar_size);
    void show_measures();
    void show_when_to_say();
    void show_legal();
    void show_about_drink();
    void show_about_team();
    void show_thanks();
    void show_how_to_reach();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connect_commands();
    // The drink as the printed page takes it from the window.
    printing::RecipeText shown_recipe() const;
    bool is_menu_shortcut(const QKeySequence& keys) const;

    store::DrinkStore& store_;
    RecallList recall_{m_drink};
    bool exiting_ = false;
};

} // namespace shell
