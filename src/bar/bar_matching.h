#pragma once
// What the bottles on hand make: every drink's listed lines grouped into ingredients, and the
// three answers (the drinks that can be made, those one bottle short, and the bottle that would
// complete the most) kept up to date tick by tick. Free of windows: the store hands it the rows.
//
// A tick touches only the drinks of that ingredient: each drink keeps the count of its lines not
// on hand, each ingredient the lines that name it, and each line the drinks that list it.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bar {

// The unit of a line that is kept in the drink but not listed among its ingredients.
inline constexpr std::string_view kHiddenUnit = "Cat";

// The alternatives an ingredient text offers, split at the word "or" ("Bourbon or rye whiskey"
// gives "Bourbon" and "rye whiskey"), blanks simplified; none for a blank text.
QStringList alternatives(QStringView text);
// What groups texts into one entry: equal without regard to letter case and to blanks.
QString entry_key(QStringView text);

class BarMatching {
public:
    // Building: the drinks, then their lines, in the tables' stored order; then finish(). Lines of
    // a drink without a drink row, hidden lines and blank ingredients are left out.
    void add_drink(int index, const QString& name);
    void add_line(int drink, const QString& unit, const QString& ingredient);
    // The same, from the UTF-8 bytes of the file.
    void add_line(int drink, std::string_view unit, std::string_view ingredient);
    void finish();

    // Entries: every ingredient the drinks list, once each, in case-blind order.
    int entry_count() const { return int(entry_text_.size()); }
    const QString& entry_text(int entry) const { return entry_text_[std::size_t(entry)]; }
    // The entry grouping this text; -1 when no drink uses it.
    int find_entry(QStringView text) const;
    bool on_hand(int entry) const { return entry_on_[std::size_t(entry)] != 0; }

    // Drinks, numbered in the order of their names (case-blind, then by drink number).
    int drink_count() const { return int(drink_index_.size()); }
    const QString& drink_name(int drink) const { return drink_name_[std::size_t(drink)]; }
    int drink_index(int drink) const { return drink_index_[std::size_t(drink)]; }

    // A line's alternatives as they read: "Bourbon or rye whiskey".
    QString requirement_text(int requirement) const;

    struct Short {
        int drink;
        int requirement; // the one line not on hand
        friend bool operator==(const Short&, const Short&) = default;
    };
    struct Buy {
        int entry;
        int drinks; // that it would complete
        friend bool operator==(const Buy&, const Buy&) = default;
    };
    // The orders of the lists: drinks by name; "Buy next" most drinks first, then by name.
    static bool short_before(const Short& a, const Short& b) { return a.drink < b.drink; }
    static bool buy_before(const Buy& a, const Buy& b) {
        return a.drinks != b.drinks ? a.drinks > b.drinks : a.entry < b.entry;
    }

    // The three lists, each in its order.
    std::vector<int> can_make() const;
    std::vector<Short> one_short() const;
    std::vector<Buy> buy_next() const;

    // What a tick changed in the lists, each part in its list's order. An entry whose count
    // changed leaves with its old count and comes back with its new one.
    struct Changes {
        std::vector<int> made_added, made_removed;
        std::vector<Short> short_added, short_removed;
        std::vector<Buy> buy_added, buy_removed;
        bool empty() const {
            return made_added.empty() && made_removed.empty() && short_added.empty() &&
                   short_removed.empty() && buy_added.empty() && buy_removed.empty();
        }
    };
    Changes set_on_hand(int entry, bool on);

private:
    struct Spelling {
        int entry;
        QString text;
        int uses = 0;
        int first_drink = 0; // where it is first used, in the drinks' order
        std::int64_t first_row = 0;
    };
    struct Text {
        int requirement = -1; // -1: no alternatives
        std::vector<int> spellings;
    };
    // What only building needs; dropped by finish().
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const {
            return std::hash<std::string_view>()(bytes);
        }
    };
    struct Building {
        // Drink numbers are small and dense as a rule: those below the limit are looked up in
        // place, any others in the table.
        static constexpr int kDenseLimit = 1 << 22;
        std::vector<int> drink_of_small_index;
        QHash<int, int> drink_of_index;
        std::unordered_map<std::string, int, BytesHash, std::equal_to<>> text_of_ingredient;
        std::vector<Text> texts;
        QHash<QString, int> entry_of_key;
        QHash<QString, int> spelling_of_text;
        std::vector<Spelling> spellings;
        QHash<QString, int> requirement_of_entries; // entries joined as a key
        std::vector<std::vector<int>> requirements;
        std::vector<std::pair<int, int>> lines; // drink, requirement
        std::int64_t rows = 0;
        int entries = 0;
    };
    int drink_of(int index) const;
    int text_of(std::string_view ingredient);
    void count_buy(int requirement, int delta, std::vector<std::pair<int, int>>& before);
    int missing_requirement(int drink) const;
    // Compressed rows: the items of row r are items[first[r]] up to items[first[r + 1]].
    struct Rows {
        std::vector<int> first{0};
        std::vector<int> items;
        int size(int row) const { return first[std::size_t(row) + 1] - first[std::size_t(row)]; }
        const int* begin(int row) const { return items.data() + first[std::size_t(row)]; }
        const int* end(int row) const { return items.data() + first[std::size_t(row) + 1]; }
    };

    Building building_;

    std::vector<QString> entry_text_;
    QHash<QString, int> entry_of_key_;
    std::vector<char> entry_on_;
    std::vector<int> buy_;            // per entry: the one-short drinks it would complete
    Rows entry_requirements_;         // per entry
    Rows requirement_entries_;        // per requirement: its alternatives
    std::vector<int> requirement_on_; // per requirement: its alternatives on hand
    Rows requirement_drinks_;         // per requirement: the drinks listing it
    std::vector<QString> drink_name_;
    std::vector<int> drink_index_;
    Rows drink_requirements_;   // per drink: its lines, one for each different requirement
    std::vector<int> missing_;  // per drink: its lines not on hand
    std::vector<int> short_of_; // per drink missing one line: that line, else -1
    // Which drinks and entries the tick under way has seen already.
    std::vector<std::uint32_t> drink_mark_;
    std::vector<std::uint32_t> entry_mark_;
    std::uint32_t mark_ = 0;
};

} // namespace bar
