#pragma once
// What the bottles on hand make: every drink's lines grouped into entries by the ingredient
// knowledge, and the answers (the drinks that can be made, those one and two bottles short,
// the bottles that would complete the most) kept up to date tick by tick. Free of windows: the
// store hands it the rows.
//
// An entry is available when it is ticked, when a bottle of its kind or a substitute for it is,
// or, for a house mix, when all its parts are. A garnish or an optional line never keeps a drink
// from being made. A tick works out which entries became available or not, then touches only
// the drinks of those: each drink keeps the count of its lines that must be on hand and are not.
#include "bar/ingredient_knowledge.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bar {

// What groups texts the knowledge does not know into one entry: equal without regard to letter
// case and to blanks.
QString entry_key(QStringView text);

class BarMatching {
public:
    // The knowledge must outlive the matching; without it every text is an entry of its own.
    explicit BarMatching(const IngredientKnowledge* knowledge = nullptr);
    ~BarMatching();
    BarMatching(BarMatching&&) noexcept;
    BarMatching& operator=(BarMatching&&) noexcept;

    // Building: the drinks, then their lines, in the tables' stored order; then finish(). Lines of
    // a drink without a drink row, hidden lines and blank ingredients are left out.
    void add_drink(int index, const QString& name);
    void add_line(int drink, const QString& unit, const QString& ingredient);
    // The same, from the UTF-8 bytes of the file.
    void add_line(int drink, std::string_view unit, std::string_view ingredient);
    void finish();

    // Entries: what the drinks list, once each, by group and then by name in the locale's order.
    int entry_count() const { return int(entry_text_.size()); }
    const QString& entry_text(int entry) const { return entry_text_[std::size_t(entry)]; }
    Group entry_group(int entry) const { return entry_group_[std::size_t(entry)]; }
    Role entry_role(int entry) const { return entry_role_[std::size_t(entry)]; }
    // The entry this text names; -1 when no drink uses it.
    int find_entry(QStringView text) const;
    bool on_hand(int entry) const { return entry_on_[std::size_t(entry)] != 0; }
    // On hand, or stood for by what is: a bottle of its kind, a substitute, all its parts.
    bool available(int entry) const { return available_[std::size_t(entry)] != 0; }
    // The entries this one has been said to count as, in the order they were said.
    const std::vector<int>& counts_as(int entry) const { return counts_as_[std::size_t(entry)]; }

    // Drinks, numbered in the order of their names (case-blind, then by drink number).
    int drink_count() const { return int(drink_index_.size()); }
    QString drink_name(int drink) const {
        const std::u16string_view name = raw_name(drink);
        return QString(reinterpret_cast<const QChar*>(name.data()), qsizetype(name.size()));
    }
    int drink_index(int drink) const { return drink_index_[std::size_t(drink)]; }

    // A line's alternatives as the drink lists them: "Vodka or Gin".
    QString requirement_text(int requirement) const;
    // The lines of a drink that can be made which are not on hand, in the drink's order.
    QStringList without(int drink) const;

    struct Short {
        int drink;
        int first;       // the lines not on hand, in the drink's order
        int second = -1; // -1 when one bottle short
        friend bool operator==(const Short&, const Short&) = default;
    };
    struct Buy {
        int entry;
        int drinks; // one bottle short, that it would complete
        int twos;   // two bottles short, that it would bring to one
        friend bool operator==(const Buy&, const Buy&) = default;
    };
    // The orders of the lists: drinks by name; "Buy next" most drinks first, then the more
    // two-short drinks, then by name.
    static bool short_before(const Short& a, const Short& b) { return a.drink < b.drink; }
    bool buy_before(const Buy& a, const Buy& b) const;

    // The lists, each in its order.
    std::vector<int> can_make() const;
    std::vector<Short> one_short() const { return shorts_of(1); }
    std::vector<Short> two_short() const { return shorts_of(2); }
    std::vector<Buy> buy_next() const;

    // What a tick changed in the lists, each part in its list's order. A row whose text changed
    // leaves with its old value and comes back with its new one; a drink that stays makeable
    // but is now without other lines is in made_changed.
    struct Changes {
        std::vector<int> made_added, made_removed, made_changed;
        std::vector<Short> short_added, short_removed;
        std::vector<Short> two_added, two_removed;
        std::vector<Buy> buy_added, buy_removed;
        std::vector<int> entries_changed; // available or not since
        bool empty() const {
            return made_added.empty() && made_removed.empty() && made_changed.empty() &&
                   short_added.empty() && short_removed.empty() && two_added.empty() &&
                   two_removed.empty() && buy_added.empty() && buy_removed.empty() &&
                   entries_changed.empty();
        }
    };
    Changes set_on_hand(int entry, bool on);
    // The bar as it is kept, on a matching with nothing on hand: all at once, one count of the
    // drinks rather than one per bottle.
    void start_with(const std::vector<int>& on_hand,
                    const std::vector<std::pair<int, int>>& counts_as);
    // Says, or unsays, that entry counts as other.
    Changes set_counts_as(int entry, int other, bool on);

private:
    struct Building;
    // Compressed rows: the items of row r are items[first[r]] up to items[first[r + 1]].
    struct Rows {
        std::vector<int> first{0};
        std::vector<int> items;
        int size(int row) const { return first[std::size_t(row) + 1] - first[std::size_t(row)]; }
        const int* begin(int row) const { return items.data() + first[std::size_t(row)]; }
        const int* end(int row) const { return items.data() + first[std::size_t(row) + 1]; }
    };
    int drink_of(int index) const;
    std::vector<Short> shorts_of(int missing) const;
    void finish_entries();
    void finish_drinks();
    void finish_counts();
    Changes update();
    void count_buy(const Short& s, int delta, std::vector<std::pair<int, Buy>>& before);
    Short missing_lines(int drink) const;
    bool makeable(int drink) const {
        return missing_[std::size_t(drink)] == 0 && blocking_[std::size_t(drink)] != 0;
    }

    const IngredientKnowledge* knowledge_;
    std::unique_ptr<Building> building_;

    std::vector<QString> entry_text_;
    std::vector<Group> entry_group_;
    std::vector<Role> entry_role_;
    std::vector<int> name_rank_;       // per entry: its place among all entries by name
    QHash<QString, int> entry_of_key_; // texts the knowledge does not know
    QHash<int, int> entry_of_known_;   // the knowledge's entries
    std::vector<char> entry_on_;
    std::vector<char> available_;
    Rows provides_;          // per entry: the kinds it stands for, all the way up
    Rows parts_;             // per entry: the parts of a house mix
    std::vector<int> mixes_; // the entries that are house mixes, parts first
    std::vector<std::vector<int>> counts_as_;
    std::vector<int> buy_;            // per entry: the one-short drinks it would complete
    std::vector<int> buy_twos_;       // per entry: the two-short drinks it would bring to one
    Rows entry_requirements_;         // per entry
    Rows requirement_entries_;        // per requirement: its alternatives in the text's order
    std::vector<int> requirement_on_; // per requirement: its alternatives available
    Rows requirement_drinks_;         // per requirement: drink * 2 + 1 when it never blocks
    std::u16string_view raw_name(int drink) const {
        const int from = name_starts_[std::size_t(drink)];
        return {name_chars_.data() + from,
                std::size_t(name_starts_[std::size_t(drink) + 1] - from)};
    }
    std::vector<char16_t> name_chars_; // every drink's name, end to end
    std::vector<int> name_starts_{0};
    std::vector<int> drink_index_;
    Rows drink_lines_;            // per drink: requirement * 2 + 1 when it never blocks
    std::vector<int> missing_;    // per drink: its blocking lines not on hand
    std::vector<char> blocking_;  // per drink: whether it has a blocking line
    std::vector<Short> short_of_; // per drink missing one or two lines: those lines
    // Which drinks and entries the tick under way has seen already.
    std::vector<std::uint32_t> drink_mark_;
    std::vector<int> touched_slot_; // per drink seen: its place among those touched
    std::vector<std::uint32_t> entry_mark_;
    std::uint32_t mark_ = 0;
};

} // namespace bar
