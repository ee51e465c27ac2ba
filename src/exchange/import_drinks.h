#pragma once
// The import window: every recipe a file gave, ticked unless the guide already holds it (or the
// file gave it once before), and the chosen one's lines as they will be stored beside the text
// each came from, with everything else that will be stored of it: the name, the steps, the
// comments (the servings note and whatever had to be cut kept whole there), the categories,
// and every amount that was cut or is unsure. Import appends the ticked recipes as new drinks
// in one transaction and shows the first; Cancel and Escape write nothing.
//
//   File > Import Drinks --> open_import --(recipe_reader)--> ImportDrinks --(append_drinks,
//                                                              Load_Drink)--> store
#include "exchange/recipe_reader.h"
#include "forms/import_drinks_form.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace store {
class DrinkStore;
struct NewDrink;
} // namespace store

namespace exchange {

class ImportDrinks : public QWidget, public forms::ImportDrinksForm {
    Q_OBJECT
public:
    ImportDrinks(store::DrinkStore& store, std::vector<Recipe> recipes, QWidget* parent = nullptr);
    ~ImportDrinks() override;

    const std::vector<Recipe>& recipes() const { return recipes_; }
    bool is_ticked(int row) const;
    // The number of the drink of the guide that equals the recipe in name and lines; 0 if none.
    int equal_drink(int row) const { return equal_drinks_[std::size_t(row)]; }
    // The row of an earlier recipe of the file that equals it; -1 if none.
    int equal_row(int row) const { return equal_rows_[std::size_t(row)]; }

    // The drink the recipe becomes.
    static store::NewDrink drink_of(const Recipe& recipe);
    // The comments stored with a recipe from a page: its description, its yield, and every
    // line and name that was cut or left out, whole.
    static QString stored_comments(const Recipe& recipe);

public Q_SLOTS:
    void show_recipe(int row);
    void select_all();
    void select_none();
    void import_clicked();
    void cancel_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void update_ticked();
    QString details(int row) const;

    store::DrinkStore& store_;
    std::vector<Recipe> recipes_;
    std::vector<int> equal_drinks_;
    std::vector<int> equal_rows_;
};

// File > Import Drinks: asks for a file, reads it, tells what could not be read, and opens the
// window on the recipes found. Returns the window, shown, or nullptr when nothing is offered.
ImportDrinks* open_import(QWidget* parent, store::DrinkStore& store);

// What the user reads about the problems of reading the file `name`.
QString problems_text(const QString& name, const std::vector<ReadProblem>& problems);

} // namespace exchange
