#pragma once
// What the editor hands the store to save: the drink it works on, its three texts, its lines and
// whether the user changed anything. A plain value, so saving is tested without a window.
#include <QString>
#include <array>

namespace store {

struct DrinkEdit {
    static constexpr int kMaxLines = 24;

    int target = 0; // the Drink_Index the editor was opened for
    bool changed = false;
    QString name;
    QString directions;
    QString comments;
    // Lines at positions 1 to 24; position 0 is never used. The ingredients have a spare
    // position 25 that always reads blank, so a walk over the lines always finds an end.
    std::array<double, kMaxLines + 1> quantities{};
    std::array<QString, kMaxLines + 1> units;
    std::array<QString, kMaxLines + 2> ingredients;

    // The lines before the first one whose ingredient is blank; quantity and unit do not count.
    int new_line_count() const;
};

inline bool is_blank(const QString& text) {
    return text.trimmed().isEmpty();
}

inline int DrinkEdit::new_line_count() const {
    int count = 0;
    while (count < kMaxLines && !is_blank(ingredients[std::size_t(count) + 1]))
        ++count;
    return count;
}

} // namespace store
