#pragma once
// The import window: every recipe a file gave, ticked unless the guide already holds it, and
// the chosen one's lines as they will be stored beside the text each came from, with what had
// to be cut. Import appends the ticked recipes as new drinks in one transaction and shows the
// first; Cancel and Escape write nothing.
//
//   File > Import Drinks --> open_import --(recipe_reader)--> Import_Drinks --(append_drinks,
//                                                              Load_Drink)--> store
#include "exchange/recipe_reader.h"
#include "forms/import_drinks_form.h"

#include <QString>
#include <QWidget>
#include <vector>

namespace store {
class DrinkStore;
}

namespace exchange {

class Import_Drinks : public QWidget, public forms::ImportDrinksForm {
    Q_OBJECT
public:
    Import_Drinks(store::DrinkStore& store, std::vector<Recipe> recipes, QWidget* parent = nullptr);
    ~Import_Drinks() override;

    const std::vector<Recipe>& recipes() const { return recipes_; }
    bool is_ticked(int row) const;
    // The number of the drink of the guide that equals the recipe in name and lines; 0 if none.
    int equal_drink(int row) const { return equal_drinks_[std::size_t(row)]; }

public Q_SLOTS:
    void show_recipe(int row);
    void import_clicked();
    void cancel_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void update_import_button();

    store::DrinkStore& store_;
    std::vector<Recipe> recipes_;
    std::vector<int> equal_drinks_;
};

// File > Import Drinks: asks for a file, reads it, tells what could not be read, and opens the
// window on the recipes found. Returns the window, shown, or nullptr when nothing is offered.
Import_Drinks* open_import(QWidget* parent, store::DrinkStore& store);

// What the user reads about the problems of reading the file `name`.
QString problems_text(const QString& name, const std::vector<ReadProblem>& problems);

} // namespace exchange
