#pragma once
// The shown drink and the shared drink numbers: loading a drink from the two record sets,
// listing its ingredients scaled and converted, and keeping the user's tried mark and rating.
#include "store/drink_database.h"
#include "store/drink_edit.h"
#include "store/drink_view.h"
#include "store/new_drink.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace store {

// The loaded drink's lines at positions 1 to count (entry 0 is not part of the drink).
struct DrinkLines {
    static constexpr int kMaxLines = 24;
    std::array<double, kMaxLines + 1> quantities{};
    std::array<QString, kMaxLines + 1> units;
    std::array<QString, kMaxLines + 1> ingredients;
    int count = 0;

    void clear();
};

// A drink as read from the file. A field whose read failed is absent and is not shown.
struct DrinkRecord {
    int index = 0;
    DrinkLines lines;
    std::optional<QString> name;
    std::optional<QString> directions;
    std::optional<QString> comments;
    std::optional<bool> tried;
    QString rating;
};

// What the window shows in place of a drink's name, ingredients and directions while a new
// drink is made. The window's owner words them; the editor starts from what is shown.
struct NewDrinkPlaceholders {
    QString name;
    QString ingredients;
    QString directions;
};

class DrinkStore {
public:
    DrinkStore();
    explicit DrinkStore(DrinkView& view);

    DrinkDatabase& database() { return database_; }
    // The window that shows the drinks; it must be set before any drink is loaded or shown.
    void set_view(DrinkView& view) { view_ = &view; }
    // The window that shows the drinks, as the editor reads it when it opens.
    const DrinkView& drink_view() const;

    int Current_Index = 0;
    int Highest_Index = 0;
    int Saved_Index = 0;
    DrinkLines lines;

    // Throws StoreError when the drink table has no row: a file without drinks is unusable.
    void Find_Highest_Index();

    // Reads the drink, or the drink of Current_Index when there is no such drink; nothing when
    // neither exists. A failing step is skipped and reading goes on.
    std::optional<DrinkRecord> read_drink(int index);

    // Shows the drink; a number without a drink row shows the drink of Current_Index again.
    // The marks on screen are first stored into the drink they were shown with; when that
    // write fails, StoreError (WriteFailed) is thrown and nothing on screen has changed. Past it, a
    // failing step is skipped and loading goes on.
    void Load_Drink(int index);
    void Show_Ingredient_List();

    // Writes the tried mark and rating on screen into the drink they were shown with; does
    // nothing when no drink is on screen or that drink no longer exists. Throws StoreError
    // when the write fails.
    void Save_Tried_Rating();

    // Opening the editor on the shown drink: cancelling returns to it.
    void begin_editing_shown_drink() { Saved_Index = Current_Index; }
    // Opening the editor on a new drink: stores the marks on screen into their drink, numbers
    // the new drink Highest_Index + 1 and blanks the window to the placeholders. When storing
    // the marks fails, throws StoreError and nothing has changed.
    void begin_new_drink(const NewDrinkPlaceholders& placeholders);

    // Writes the editor's drink row and ingredient rows in one transaction and returns the
    // drink to show now. On failure throws StoreError (WriteFailed, the engine's text in its
    // cause); the file and Highest_Index are then exactly as before.
    int Save_Drink(const DrinkEdit& edit);

    // Counts the drinks written by Save_Drink: a window that read every drink knows by it
    // whether its reading still holds, without reading again.
    quint64 drink_changes() const { return drink_changes_; }

    // Appends the drinks after Highest_Index, numbered on from it, in one transaction, and
    // returns the number of the first. keep_going is asked now and then with the drinks written
    // so far; when it says no, nothing is written and 0 is returned. On failure throws
    // StoreError with the engine's text; the file and Highest_Index are then as before. Lines
    // past the 24th are not stored.
    int append_drinks(const std::vector<NewDrink>& drinks,
                      const std::function<bool(int done)>& keep_going = {});

    // For each of the drinks, the number of the last drink of the file, from 1 to Highest_Index,
    // with the same name and the same first 24 lines (quantity, unit and ingredient), or 0
    // when there is none. One pass over the file; only hashes of the drinks are held. Throws
    // StoreError when the file cannot be read.
    std::vector<int> equal_drinks(const std::vector<NewDrink>& drinks);

    // Current_Index = index and Load_Drink(index); when that throws, Current_Index is as before.
    void show_drink(int index);

    // The drink whose name, lines and marks are on screen; 0 when none is (before the first
    // load, and after the window was blanked for a new drink).
    int shown_index() const { return shown_index_; }
    void forget_shown_drink() { shown_index_ = 0; }

private:
    DrinkView& view();

    DrinkView* view_ = nullptr;
    DrinkDatabase database_;
    int shown_index_ = 0;
    quint64 drink_changes_ = 0;
};

} // namespace store
