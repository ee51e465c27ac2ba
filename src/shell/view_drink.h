#pragma once
// The main window: shows the drink on screen (it is the store's DrinkView) and runs the
// commands of its buttons and menu. Stepping, servings, units, the tried mark, Copy, help and
// exit are here; the Recall menu's moves are in recall_list, start-up in startup.
//
//   view_drink --(Load_Drink, Save_Tried_Rating)--> store::DrinkStore --> TPW77.ROL
//        ^                                                 |
//        +------------(DrinkView: show the drink)----------+
#include "forms/view_drink_form.h"
#include "store/drink_store.h"
#include "store/drink_view.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>

namespace editor {
class Edit_Drink;
}

namespace shell {

// The folder tried when TPW77.ROL is not in the current directory (native_folder maps it).
inline const QString kSecondFolder = QStringLiteral("C:\\POURBOOK\\");

// The windows that the exit command destroys, in the order it destroys them.
enum class OtherWindow {
    About_Box,
    Edit_Drink,
    Tobis_Thanks,
    Select_Screen,
    When_To_Say,
    When_Chart
};

class view_drink : public QMainWindow, public forms::view_drink_form, public store::DrinkView {
    Q_OBJECT
public:
    explicit view_drink(QWidget* parent = nullptr);
    ~view_drink() override;

    store::DrinkStore& store() { return store_; }

    // Opens TPW77.ROL from the current directory, else from "C:\POURBOOK\" (copying the pristine
    // database there first when neither holds one), and shows drink 1. On failure returns false
    // with the engine's text in *error.
    bool open_database(const QString& pristine_path, QString* error);

    // The folder text the database was opened from: empty, or "C:\POURBOOK\" after a retry.
    QString Database_Folder;

    // A window opened from this one; the exit command destroys it if it still exists.
    void register_window(OtherWindow which, QWidget* window);

    // DrinkView
    void show_drink_name(const QString& name) override;
    QString shown_drink_name() const override;
    void show_ingredient_list(const QString& text) override;
    void show_directions(const QString& text) override;
    void show_comments(const QString& text) override;
    QString shown_directions() const override;
    QString shown_comments() const override;
    void show_tried_caption(const QString& caption) override;
    QString tried_caption() const override;
    void show_rating(const QString& rating) override;
    QString rating() const override;
    void enable_rating(bool enabled) override;
    void enable_previous(bool enabled) override;
    void enable_next(bool enabled) override;
    QString servings_text() const override;
    bool english_units() const override;
    void Update_Recall_List() override;

public Q_SLOTS:
    void next_drink();
    void previous_drink();
    void recall_choice(int item);
    void choose_units(int item);
    void more_people();
    void less_people();
    void number_people_changed();
    void tried_drink_clicked();
    void rating_panel_clicked();
    void Copy_Drink_Text();
    void help_search();
    void Exit_Program();

    // Commands whose windows come later; they stand in the window and menu already.
    void search_drinks();
    void edit_drink();
    void add_new_drink();
    void print_drink();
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
    void open_from_folder();
    // Sets the servings box without running the change rule on our own canonical text.
    void set_servings_text(const QString& text);
    bool is_menu_shortcut(const QKeySequence& keys) const;
    // The editor while it is open; opening it again only brings it to the front.
    editor::Edit_Drink* open_editor_window() const;
    bool bring_editor_forward();
    void open_editor();

    store::DrinkStore store_;
    std::array<QPointer<QWidget>, 6> other_windows_;
    bool rewriting_servings_ = false;
    bool exiting_ = false;
};

} // namespace shell
