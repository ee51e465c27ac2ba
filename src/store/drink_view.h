#pragma once
// What the store needs of the window that shows a drink. The main window implements it, so
// the store shows drinks without knowing any widget.
#include <QString>

namespace store {

class DrinkView {
public:
    virtual ~DrinkView() = default;

    virtual void show_drink_name(const QString& name) = 0;
    virtual QString shown_drink_name() const = 0;
    virtual void show_ingredient_list(const QString& text) = 0;
    virtual void show_directions(const QString& text) = 0;
    virtual void show_comments(const QString& text) = 0;
    // The directions and comments boxes as they stand (the editor starts from them).
    virtual QString shown_directions() const = 0;
    virtual QString shown_comments() const = 0;

    // Whether the drink is marked as tried; how the mark looks is the window's business.
    virtual void show_tried(bool tried) = 0;
    virtual bool is_tried() const = 0;
    virtual void show_rating(const QString& rating) = 0;
    virtual QString rating() const = 0;
    virtual void enable_rating(bool enabled) = 0;

    virtual void enable_previous(bool enabled) = 0;
    virtual void enable_next(bool enabled) = 0;

    // The text of the servings box, and whether the English unit system is checked.
    virtual QString servings_text() const = 0;
    virtual bool english_units() const = 0;

    // Run after every drink is shown (the Recall menu).
    virtual void Update_Recall_List() = 0;
};

} // namespace store
