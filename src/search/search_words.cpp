#include "search/search_words.h"

#include <QCoreApplication>
#include <cmath>

namespace search {

void SearchWords::add(const QString& word, forms::SearchMode mode) {
    if (mode != forms::SearchMode::IngredientsOnHand)
        words_.clear();
    // The comparison is case-sensitive; Run_Search passes words already in lower case.
    if (!words_.contains(word))
        words_.append(word);
}

QString SearchWords::Selections_Text() const {
    QString text;
    for (const QString& word : words_)
        text += QStringLiteral(", ") + word;
    return text;
}

QString all_words() {
    //: Shown under "Selections:" after a listing of every drink.
    return QCoreApplication::translate("search", "<All>");
}

QString count_caption(int count, const QString& word_part) {
    //: %n is the count of drinks listed, %1 the search words, below two line breaks.
    return QCoreApplication::translate(
               "search", "%n Drinks Currently Selected in Database\r\rSelections:\r%1", nullptr,
               count)
        .arg(word_part);
}

int ingredient_gauge_maximum(int row_count) {
    // 20 rows make 2.5, rounded away from zero to 3; 3 rows make 0.
    return int(std::lround(double(row_count) / 8.0));
}

} // namespace search
