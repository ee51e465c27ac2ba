#pragma once
// The texts of a search: the words searched since the last listing, and the count caption that
// reports them. Plain rules, kept apart from the window so they read on their own.
#include "forms/select_screen_form.h"

#include <QString>
#include <QStringList>

namespace search {

// The words searched since the last listing, in the order searched.
class SearchWords {
public:
    void clear() { words_.clear(); }
    // A search for word in mode: a mode other than "Ingredients on Hand" starts the words
    // afresh; a word already among them is not added again.
    void add(const QString& word, forms::SearchMode mode);
    // Selections_Text: each word preceded by a comma and a blank.
    QString Selections_Text() const;
    const QStringList& words() const { return words_; }

private:
    QStringList words_;
};

// The word part shown after a listing of every drink.
QString all_words();

// Num_Drink's caption: the count, its sentence, and the words under "Selections:", with bare
// carriage returns between the lines.
QString count_caption(int count, const QString& word_part);

// The gauge's range for an ingredient search: one eighth of the ingredient rows, rounded.
int ingredient_gauge_maximum(int row_count);

} // namespace search
