/*
 * Works out which drinks can be made from the bottles on hand, and keeps the answer current as
 * bottles are ticked. add_drink and add_line gather drinks and lines in a Building, and a line
 * only counts when its drink was added before it. finish() sorts and renumbers entries and drinks,
 * packs the links between them into flat row tables and drops the Building, after which nothing
 * more can be added. From then on each change of the bar ends in update(), which works out afresh
 * what is available but carries only the differences on to requirements, drinks and buying counts.
 * Those stored counts are what the queries read.
 */
#include "bar/bar_matching.h"

#include "quantities/units.h"
#include "store/text_matching.h"

#include <QCollator>
#include <algorithm>
#include <numeric>
#include <string>
#include <unordered_map>

namespace bar {

namespace {

// Items grouped by row, each row's items in the order given.
template <typename Pairs>
void fill_rows(std::vector<int>& first, std::vector<int>& items, int rows, const Pairs& pairs) {
    // A counting sort: row r ends up in items from first[r] up to first[r + 1]. With 3 rows and
    // the pairs (2,a), (0,b), (2,c) the counts are {0,1,0,2}, their running sums {0,1,1,3}, and
    // items becomes {b,a,c}. Each row number must be from 0 to rows - 1, as nothing checks it
    // here.
    first.assign(std::size_t(rows) + 1, 0);
    for (const auto& [row, item] : pairs)
        ++first[std::size_t(row) + 1];
    std::partial_sum(first.begin(), first.end(), first.begin());
    items.resize(pairs.size());
    // One write position per row, kept apart so that first still holds the row starts afterwards.
    std::vector<int> next(first.begin(), first.end() - 1);
    for (const auto& [row, item] : pairs)
        items[std::size_t(next[std::size_t(row)]++)] = item;
}

// With is_transparent and std::equal_to<>, the table can be searched by a string_view, so a text
// met before costs no std::string.
struct BytesHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view bytes) const {
        return std::hash<std::string_view>()(bytes);
    }
};

} // namespace

// simplified() trims the ends and makes each inner run of white space one space, so " Lime  juice"
// and "Lime juice" share a key. Building and find_entry both go through here, or a lookup would
// miss what was stored.
QString entry_key(QStringView text) {
    return store::fold_case(text.toString().simplified());
}

// What only building needs; dropped by finish().
struct BarMatching::Building {
    // One exact way of writing an entry that the knowledge does not have; the entry may have
    // several, and finish_entries picks the one to show.
    struct Spelling {
        int entry;
        QString text;
        int uses = 0;
        int first_drink = 0; // where it is first used, in the drinks' order
        std::int64_t first_row = 0;
    };
    struct Entry {
        int known = -1; // the knowledge's entry, or -1 for a text of its own
        QString key;    // for a text of its own
    };
    // What one ingredient text means, worked out once and shared by each line that repeats the
    // text. The numbers point into requirements and spellings.
    struct Text {
        int requirement = -1; // -1: no alternatives
        bool never_blocks = false;
        std::vector<int> spellings;
    };
    // Drink numbers are small and dense as a rule: those below the limit are looked up in
    // place, any others in the table.
    static constexpr int kDenseLimit = 1 << 22;
    // Holds -1 where no drink has the number.
    std::vector<int> drink_of_small_index;
    QHash<int, int> drink_of_index;
    std::unordered_map<std::string, int, BytesHash, std::equal_to<>> text_of_ingredient;
    std::vector<Text> texts;
    std::vector<Entry> entries;
    QHash<QString, int> entry_of_key;
    QHash<int, int> entry_of_known;
    QHash<QString, int> spelling_of_text;
    std::vector<Spelling> spellings;
    QHash<QString, int> requirement_of_entries; // entries joined as a key
    std::vector<std::vector<int>> requirements;
    std::vector<std::pair<int, int>> lines; // drink, requirement * 2 + never blocks
    std::int64_t rows = 0;

    // Finds the entry or makes it. A known entry is told apart by its number alone and the key is
    // ignored; any other by its key. Numbers are given in the order first met and hold only until
    // finish_entries ranks them.
    int entry_of(int known, const QString& key) {
        if (known >= 0) {
            if (const int e = entry_of_known.value(known, -1); e >= 0)
                return e;
            entry_of_known.insert(known, int(entries.size()));
        } else {
            if (const int e = entry_of_key.value(key, -1); e >= 0)
                return e;
            entry_of_key.insert(key, int(entries.size()));
        }
        // The tables above stored entries.size() as the new number, so the entry must be appended
        // right after, with nothing added in between.
        entries.push_back({known, known >= 0 ? QString() : key});
        return int(entries.size()) - 1;
    }
    int text_of(const IngredientKnowledge* knowledge, std::string_view ingredient);
};

// The knowledge may be null. It is not copied, and find_entry still asks it after finish(), so it
// must outlive this object.
BarMatching::BarMatching(const IngredientKnowledge* knowledge)
    : knowledge_(knowledge), building_(std::make_unique<Building>()) {}
// Defined here rather than left to the class, because destroying or moving the pointer to Building
// needs the complete type.
BarMatching::~BarMatching() = default;
BarMatching::BarMatching(BarMatching&&) noexcept = default;
BarMatching& BarMatching::operator=(BarMatching&&) noexcept = default;

void BarMatching::add_drink(int index, const QString& name) {
    // Drink numbers are unique; a second row of one number is never shown, so it counts not.
    Building& b = *building_;
    if (drink_of(index) >= 0)
        return;
    // The drink's place in the order added. It serves as its number until finish_drinks sorts the
    // drinks by name.
    const int drink = int(drink_index_.size());
    if (index >= 0 && index < Building::kDenseLimit) {
        // Growing to at least double keeps rising numbers from copying the table each time: number
        // 100 on an empty table makes 101 places, and 101 then makes 202.
        if (std::size_t(index) >= b.drink_of_small_index.size())
            b.drink_of_small_index.resize(
                std::max(std::size_t(index) + 1, b.drink_of_small_index.size() * 2), -1);
        b.drink_of_small_index[std::size_t(index)] = drink;
    } else {
        b.drink_of_index.insert(index, drink);
    }
    drink_index_.push_back(index);
    const auto* chars = reinterpret_cast<const char16_t*>(name.utf16());
    name_chars_.insert(name_chars_.end(), chars, chars + name.size());
    name_starts_.push_back(int(name_chars_.size()));
}

// Turns a drink's own number into its place in the order added, or -1 when it was not added. It
// reads the Building, so it works only before finish().
int BarMatching::drink_of(int index) const {
    const Building& b = *building_;
    if (index >= 0 && index < Building::kDenseLimit)
        return std::size_t(index) < b.drink_of_small_index.size()
                   ? b.drink_of_small_index[std::size_t(index)]
                   : -1;
    return b.drink_of_index.value(index, -1);
}

// Gives the number of the text's meaning in texts. The exact bytes are the cache key, so two texts
// that differ only in case are each read once, yet may lead to the same requirement.
int BarMatching::Building::text_of(const IngredientKnowledge* knowledge,
                                   std::string_view ingredient) {
    const auto known_text = text_of_ingredient.find(ingredient);
    if (known_text != text_of_ingredient.end())
        return known_text->second;
    Text text;
    const QString decoded = QString::fromUtf8(ingredient.data(), qsizetype(ingredient.size()));
    // Without a knowledge an empty one reads the line, so the steps below need no second path.
    const IngredientKnowledge::LineMeaning meaning =
        knowledge ? knowledge->meaning(decoded) : IngredientKnowledge().meaning(decoded);
    std::vector<int> alternatives;
    bool all_garnish = true;
    for (const IngredientKnowledge::Alternative& alternative : meaning.alternatives) {
        const int entry = entry_of(alternative.known, entry_key(alternative.text));
        // An entry named twice in one text is one alternative; the second mention adds no spelling
        // either.
        if (std::find(alternatives.begin(), alternatives.end(), entry) != alternatives.end())
            continue;
        alternatives.push_back(entry);
        // A single alternative that is unknown or not a garnish makes this false. Testing known
        // first also keeps the knowledge from being asked about an entry it does not have.
        all_garnish = all_garnish && alternative.known >= 0 &&
                      knowledge->entry(alternative.known).role == Role::Garnish;
        if (alternative.known >= 0)
            continue;
        // A text of its own shows as the spelling used most.
        int spelling = spelling_of_text.value(alternative.text, -1);
        // Spellings are told apart by exact text, so "Lime juice" and "lime juice" are two
        // spellings of one entry, each with its own count of uses.
        if (spelling < 0) {
            spelling = int(spellings.size());
            spelling_of_text.insert(alternative.text, spelling);
            spellings.push_back({entry, alternative.text});
        }
        text.spellings.push_back(spelling);
    }
    if (!alternatives.empty()) {
        text.never_blocks = meaning.optional || all_garnish;
        // Entries 3 and 12 give the key "3,12,"; the comma keeps them apart from 31 and 2. Order
        // counts, so "12,3," is another requirement, and each keeps the wording order of its text.
        QString joined;
        for (int entry : alternatives)
            joined += QString::number(entry) + QLatin1Char(',');
        text.requirement = requirement_of_entries.value(joined, -1);
        if (text.requirement < 0) {
            text.requirement = int(requirements.size());
            requirement_of_entries.insert(joined, text.requirement);
            requirements.push_back(std::move(alternatives));
        }
    }
    // A text without alternatives is stored as well, with requirement -1, so that it is not read
    // again on its next line.
    const int id = int(texts.size());
    texts.push_back(std::move(text));
    text_of_ingredient.emplace(ingredient, id);
    return id;
}

void BarMatching::add_line(int drink, const QString& unit, const QString& ingredient) {
    // The byte arrays are named because the views passed on point into them and must stay valid
    // through the call.
    const QByteArray unit_bytes = unit.toUtf8();
    const QByteArray ingredient_bytes = ingredient.toUtf8();
    add_line(drink, std::string_view(unit_bytes.constData(), std::size_t(unit_bytes.size())),
             std::string_view(ingredient_bytes.constData(), std::size_t(ingredient_bytes.size())));
}

void BarMatching::add_line(int drink, std::string_view unit, std::string_view ingredient) {
    Building& b = *building_;
    // Counted before any line is skipped, so a row number is the line's place among all lines
    // given.
    const std::int64_t row = b.rows++;
    if (unit == quantities::kHiddenUnit)
        return;
    const int owner = drink_of(drink);
    if (owner < 0)
        return;
    // text_of may grow texts, so the reference is taken only once it has returned; nothing below
    // adds to texts.
    const Building::Text& text = b.texts[std::size_t(b.text_of(knowledge_, ingredient))];
    if (text.requirement < 0)
        return;
    for (int s : text.spellings) {
        Building::Spelling& spelling = b.spellings[std::size_t(s)];
        // Lines need not come in drink order. Used by drink 9 at row 0 and by drink 4 at rows 5
        // and 6, a spelling ends with first_drink 4 and first_row 5: a lower drink number takes
        // over, an equal one does not.
        if (spelling.uses++ == 0 || drink < spelling.first_drink) {
            spelling.first_drink = drink;
            spelling.first_row = row;
        }
    }
    // Requirement and flag share one int: requirement 7 is stored as 14 when it blocks and 15 when
    // it never does. Halving gives the requirement back, the lowest bit the flag.
    b.lines.emplace_back(owner, text.requirement * 2 + (text.never_blocks ? 1 : 0));
}

// The order matters. finish_drinks sizes its tables by the requirements that finish_entries lays
// out, both read the Building, and finish_counts needs only the finished tables.
void BarMatching::finish() {
    finish_entries();
    finish_drinks();
    building_.reset();
    finish_counts();
}

void BarMatching::finish_entries() {
    Building& b = *building_;
    // The parts of a house mix are entries too, so that the mix can be made of them.
    if (knowledge_) {
        // entry_of appends to entries during the loop, so the loop goes by index and reads the
        // size anew each time. That also reaches the parts of parts. The known number is copied
        // first because growth would leave a reference dangling.
        for (std::size_t e = 0; e < b.entries.size(); ++e) {
            const int known = b.entries[e].known;
            if (known >= 0)
                for (int part : knowledge_->entry(known).parts)
                    b.entry_of(part, QString());
        }
    }
    const int entries = int(b.entries.size());

    // A text of its own shows its spelling used most; on a tie, the one used first in the
    // drinks' order.
    std::vector<QString> text(static_cast<std::size_t>(entries));
    // For each entry the number of the best spelling so far, or -1; known entries stay at -1 and
    // take the knowledge's name.
    std::vector<int> shown(std::size_t(entries), -1);
    for (int s = 0; s < int(b.spellings.size()); ++s) {
        const Building::Spelling& candidate = b.spellings[std::size_t(s)];
        int& best = shown[std::size_t(candidate.entry)];
        if (best >= 0) {
            const Building::Spelling& held = b.spellings[std::size_t(best)];
            // The held spelling stays if it has more uses, or as many and an earlier first use.
            // With 3 uses each, one first used in drink 2 replaces one first used in drink 4.
            if (held.uses > candidate.uses ||
                (held.uses == candidate.uses &&
                 std::pair(held.first_drink, held.first_row) <
                     std::pair(candidate.first_drink, candidate.first_row)))
                continue;
        }
        best = s;
    }
    // The defaults stand for texts the knowledge does not have: group Other, role Bottle.
    std::vector<Group> group(std::size_t(entries), Group::Other);
    std::vector<Role> role(std::size_t(entries), Role::Bottle);
    for (int e = 0; e < entries; ++e) {
        const Building::Entry& entry = b.entries[std::size_t(e)];
        if (entry.known >= 0) {
            const IngredientKnowledge::Entry& known = knowledge_->entry(entry.known);
            text[std::size_t(e)] = known.name;
            group[std::size_t(e)] = known.group;
            role[std::size_t(e)] = known.role;
        } else if (shown[std::size_t(e)] >= 0) {
            text[std::size_t(e)] = b.spellings[std::size_t(shown[std::size_t(e)])].text;
        }
    }

    // By group, then by name as the locale sorts ("Crème" beside "Cream"); equal names by
    // their code points, so the order is the same on every run.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers, so a name ending in 2 comes before the same name ending in 10.
    collator.setNumericMode(true);
    std::vector<int> by_name(static_cast<std::size_t>(entries));
    std::iota(by_name.begin(), by_name.end(), 0);
    std::sort(by_name.begin(), by_name.end(), [&](int x, int y) {
        if (const int c = collator.compare(text[std::size_t(x)], text[std::size_t(y)]); c != 0)
            return c < 0;
        return text[std::size_t(x)] < text[std::size_t(y)];
    });
    std::vector<int> name_place(static_cast<std::size_t>(entries));
    for (int p = 0; p < entries; ++p)
        name_place[std::size_t(by_name[std::size_t(p)])] = p;
    std::vector<int> order(by_name);
    // The sort must be stable, since it starts from the name order and has to keep it within each
    // group. If by_name is {2,0,1} and only entry 1 is in an earlier group, order becomes {1,2,0}.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return int(group[std::size_t(x)]) < int(group[std::size_t(y)]);
    });
    // rank is order turned round: old number in, final number out. For order {1,2,0}, entry 0 gets
    // 2, entry 1 gets 0 and entry 2 gets 1. Whatever still holds old numbers must pass through it.
    std::vector<int> rank(static_cast<std::size_t>(entries));
    for (int p = 0; p < entries; ++p)
        rank[std::size_t(order[std::size_t(p)])] = p;

    entry_text_.resize(std::size_t(entries));
    entry_group_.resize(std::size_t(entries));
    entry_role_.resize(std::size_t(entries));
    name_rank_.resize(std::size_t(entries));
    for (int e = 0; e < entries; ++e) {
        const std::size_t r = std::size_t(rank[std::size_t(e)]);
        entry_text_[r] = std::move(text[std::size_t(e)]);
        entry_group_[r] = group[std::size_t(e)];
        entry_role_[r] = role[std::size_t(e)];
        // The place by name across all groups, unlike the entry's own number, which puts the group
        // first. buy_before settles ties with it.
        name_rank_[r] = name_place[std::size_t(e)];
        const Building::Entry& entry = b.entries[std::size_t(e)];
        if (entry.known >= 0)
            entry_of_known_.insert(entry.known, int(r));
        else
            entry_of_key_.insert(entry.key, int(r));
    }

    // What each entry stands for: its kinds all the way up, through kinds no drink lists.
    std::vector<std::pair<int, int>> pairs;
    std::vector<std::pair<int, int>> part_pairs;
    if (knowledge_) {
        // Indexed by the knowledge's numbers, since the walk may pass kinds that are no entry
        // here. If A is a kind of B, B a kind of C, and only B is in no drink, A still gets C.
        // seen also ends loops and keeps a kind reached by two ways from being added twice.
        std::vector<char> seen(static_cast<std::size_t>(knowledge_->entry_count()));
        std::vector<int> stack;
        for (int e = 0; e < entries; ++e) {
            const int known = b.entries[std::size_t(e)].known;
            if (known < 0)
                continue;
            const int r = rank[std::size_t(e)];
            std::fill(seen.begin(), seen.end(), 0);
            stack.assign(1, known);
            seen[std::size_t(known)] = 1;
            while (!stack.empty()) {
                const int k = stack.back();
                stack.pop_back();
                for (int kind : knowledge_->entry(k).kinds) {
                    if (seen[std::size_t(kind)])
                        continue;
                    seen[std::size_t(kind)] = 1;
                    stack.push_back(kind);
                    if (const int up = entry_of_known_.value(kind, -1); up >= 0)
                        pairs.emplace_back(r, up);
                }
            }
            // The lookup needs no fallback: the loop at the top of this function made an entry of
            // each part.
            for (int part : knowledge_->entry(known).parts)
                part_pairs.emplace_back(r, entry_of_known_.value(part));
        }
    }
    // fill_rows keeps the order given, so sorting first leaves the items of each row ascending.
    std::sort(pairs.begin(), pairs.end());
    fill_rows(provides_.first, provides_.items, entries, pairs);
    std::sort(part_pairs.begin(), part_pairs.end());
    fill_rows(parts_.first, parts_.items, entries, part_pairs);
    // Mixes in an order where a mix made of another comes after it.
    std::vector<char> placed(static_cast<std::size_t>(entries));
    // Depth first: a mix is appended only after its parts have been placed. An entry is marked
    // before its parts are visited, so mixes that contain each other cannot recurse for ever. The
    // lambda gets itself as an argument because it cannot call itself by name.
    const auto place = [&](auto& self, int e) -> void {
        if (placed[std::size_t(e)])
            return;
        placed[std::size_t(e)] = 1;
        for (const int* p = parts_.begin(e); p != parts_.end(e); ++p)
            self(self, *p);
        if (parts_.size(e) > 0)
            mixes_.push_back(e);
    };
    for (int e = 0; e < entries; ++e)
        place(place, e);

    // Requirements in the entries' new numbers, their alternatives in the text's order.
    const int requirements = int(b.requirements.size());
    pairs.clear();
    for (int r = 0; r < requirements; ++r)
        for (int& e : b.requirements[std::size_t(r)]) {
            e = rank[std::size_t(e)];
            pairs.emplace_back(r, e);
        }
    // These pairs are left unsorted: they already come row by row, and a sort would lose the order
    // in which a text names its alternatives.
    fill_rows(requirement_entries_.first, requirement_entries_.items, requirements, pairs);
    // The same pairs turned round give the opposite table, from an entry to the requirements it
    // can meet.
    for (auto& [r, e] : pairs)
        std::swap(r, e);
    std::sort(pairs.begin(), pairs.end());
    fill_rows(entry_requirements_.first, entry_requirements_.items, entries, pairs);
    b.requirements = {};
}

// Sorts the drinks by name and gives them new numbers in that order, rewrites the lines to match,
// merges repeated lines, and last builds the table from requirement back to drinks.
void BarMatching::finish_drinks() {
    Building& b = *building_;
    // Drinks by name, case-blind; equal names by drink number. The folded names are laid end to
    // end in one block rather than as a hundred thousand small strings.
    const int drinks = int(drink_index_.size());
    std::vector<char16_t> folded;
    std::vector<std::size_t> starts;
    starts.reserve(std::size_t(drinks) + 1);
    folded.reserve(name_chars_.size());
    for (int d = 0; d < drinks; ++d) {
        const std::u16string_view name = raw_name(d);
        starts.push_back(folded.size());
        // Plain ASCII names are lowered in place, which spares a QString for each.
        const bool ascii =
            std::all_of(name.begin(), name.end(), [](char16_t c) { return c < 0x80; });
        if (ascii) {
            for (char16_t u : name)
                folded.push_back(u >= 'A' && u <= 'Z' ? char16_t(u + ('a' - 'A')) : u);
        } else {
            const QString f = store::fold_case(
                QStringView(reinterpret_cast<const QChar*>(name.data()), qsizetype(name.size())));
            folded.insert(folded.end(), reinterpret_cast<const char16_t*>(f.utf16()),
                          reinterpret_cast<const char16_t*>(f.utf16()) + f.size());
        }
    }
    // One closing start, so that the last name has an end like the others.
    starts.push_back(folded.size());
    const auto folded_name = [&](int d) {
        return std::u16string_view(folded.data() + starts[std::size_t(d)],
                                   starts[std::size_t(d) + 1] - starts[std::size_t(d)]);
    };
    // The first sixteen folded letters, a byte each, settle most comparisons without reading the
    // names: a letter past ASCII is marked by 0x80, above every ASCII letter as in the names'
    // own order, and ends the key; equal keys compare the names.
    struct Keyed {
        std::uint64_t high, low;
        int drink;
    };
    std::vector<Keyed> keyed(static_cast<std::size_t>(drinks));
    for (int d = 0; d < drinks; ++d) {
        const std::u16string_view name = folded_name(d);
        std::uint64_t part[2] = {0, 0};
        for (std::size_t k = 0; k < 16 && k < name.size(); ++k) {
            const bool ascii = name[k] < 0x80;
            // The first letter goes in the highest byte, so comparing the numbers compares the
            // letters in order: "gin" gives 0x67696E0000000000. The zero bytes after a short name
            // put it before longer names that begin with it.
            part[k / 8] |= std::uint64_t(ascii ? name[k] : 0x80) << (8 * (7 - k % 8));
            if (!ascii)
                break;
        }
        keyed[std::size_t(d)] = {part[0], part[1], d};
    }
    // Names that fold alike are ordered by their raw text, then by drink number. Those numbers are
    // unique, so no two drinks tie and the result does not depend on the sort.
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        const int x = a.drink, y = b.drink;
        if (const int c = folded_name(x).compare(folded_name(y)); c != 0)
            return c < 0;
        if (const int c = raw_name(x).compare(raw_name(y)); c != 0)
            return c < 0;
        return drink_index_[std::size_t(x)] < drink_index_[std::size_t(y)];
    });
    std::vector<int> by_name(static_cast<std::size_t>(drinks));
    for (int s = 0; s < drinks; ++s)
        by_name[std::size_t(s)] = keyed[std::size_t(s)].drink;
    // Emptied early, so the working copies are not held in memory while the names are copied again
    // below.
    keyed = {};
    folded = {};
    starts = {};
    std::vector<int> slot(static_cast<std::size_t>(drinks));
    {
        // The names stay laid end to end, in their new order: one block rather than a hundred
        // thousand small strings kept for the window's life.
        std::vector<char16_t> chars;
        chars.reserve(name_chars_.size());
        std::vector<int> starts_by_name{0};
        starts_by_name.reserve(std::size_t(drinks) + 1);
        std::vector<int> indexes(static_cast<std::size_t>(drinks));
        for (int s = 0; s < drinks; ++s) {
            const int d = by_name[std::size_t(s)];
            // slot is by_name turned round, from the order added to the place by name; the lines
            // still hold the former.
            slot[std::size_t(d)] = s;
            const std::u16string_view name = raw_name(d);
            chars.insert(chars.end(), name.begin(), name.end());
            starts_by_name.push_back(int(chars.size()));
            indexes[std::size_t(s)] = drink_index_[std::size_t(d)];
        }
        // Replaced only after the loop, which still reads names and numbers in their old order.
        name_chars_ = std::move(chars);
        name_starts_ = std::move(starts_by_name);
        drink_index_ = std::move(indexes);
    }
    by_name = {};

    // Each drink's lines in its order; a line the drink lists twice is one bottle, not two, and
    // it blocks when either does.
    for (auto& [drink, line] : b.lines)
        drink = slot[std::size_t(drink)];
    slot = {};
    fill_rows(drink_lines_.first, drink_lines_.items, drinks, b.lines);
    b.lines = {};
    std::vector<int>& items = drink_lines_.items;
    // Per requirement: the drink that last listed it, and where.
    std::vector<int> listed_by(requirement_entries_.first.size(), -1);
    std::vector<int> listed_at(requirement_entries_.first.size(), 0);
    std::size_t kept = 0;
    int from = 0;
    for (int d = 0; d < drinks; ++d) {
        // Row ends are overwritten as the loop goes, so this one is read before it changes, and
        // the old start is carried along in from.
        const int end = drink_lines_.first[std::size_t(d) + 1];
        for (int i = from; i < end; ++i) {
            const int line = items[std::size_t(i)];
            const std::size_t r = std::size_t(line / 2);
            if (listed_by[r] == d) {
                // Only the lowest bit can change, and only from 1 to 0. A kept 15 meeting a 14
                // becomes 14, so the line now blocks; meeting another 15 it stays 15.
                items[std::size_t(listed_at[r])] &= line | ~1;
                continue;
            }
            listed_by[r] = d;
            listed_at[r] = int(kept);
            // The lines move down within the same array; kept never passes i, so no unread line is
            // overwritten.
            items[kept++] = line;
        }
        from = end;
        drink_lines_.first[std::size_t(d) + 1] = int(kept);
    }
    items.resize(kept);
    items.shrink_to_fit();

    // Made in drink order, so each requirement's drinks come in drink order without a sort.
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(kept);
    for (int d = 0; d < drinks; ++d)
        for (const int* l = drink_lines_.begin(d); l != drink_lines_.end(d); ++l)
            pairs.emplace_back(*l / 2, d * 2 + (*l & 1));
    fill_rows(requirement_drinks_.first, requirement_drinks_.items,
              int(requirement_entries_.first.size()) - 1, pairs);
}

void BarMatching::finish_counts() {
    // Nothing on hand yet: every blocking line is missing.
    const int entries = entry_count();
    const int drinks = drink_count();
    entry_on_.assign(std::size_t(entries), 0);
    available_.assign(std::size_t(entries), 0);
    counts_as_.assign(std::size_t(entries), {});
    buy_.assign(std::size_t(entries), 0);
    buy_twos_.assign(std::size_t(entries), 0);
    // One less than the row starts, which have a closing element. Each count is the number of the
    // requirement's alternatives available now.
    requirement_on_.assign(requirement_entries_.first.size() - 1, 0);
    missing_.assign(std::size_t(drinks), 0);
    blocking_.assign(std::size_t(drinks), 0);
    short_of_.assign(std::size_t(drinks), Short{-1, -1, -1});
    drink_mark_.assign(std::size_t(drinks), 0);
    touched_slot_.assign(std::size_t(drinks), 0);
    entry_mark_.assign(std::size_t(entries), 0);
    // count_buy records old values for update() to compare; here there is nothing to compare with,
    // so they are thrown away.
    std::vector<std::pair<int, Buy>> unused;
    for (int d = 0; d < drinks; ++d) {
        int blocking = 0;
        for (const int* l = drink_lines_.begin(d); l != drink_lines_.end(d); ++l)
            blocking += (*l & 1) == 0;
        missing_[std::size_t(d)] = blocking;
        blocking_[std::size_t(d)] = blocking > 0 ? 1 : 0;
        // Only drinks short of one or two lines name what they lack and count towards buying; the
        // others keep -1.
        if (blocking == 1 || blocking == 2) {
            short_of_[std::size_t(d)] = missing_lines(d);
            ++mark_;
            count_buy(short_of_[std::size_t(d)], 1, unused);
            unused.clear();
        }
    }
}

// Gives -1 too when the knowledge has the text but no drink or mix here uses it; the text is then
// not tried as a key of its own.
int BarMatching::find_entry(QStringView text) const {
    if (knowledge_) {
        if (const int known = knowledge_->find(text); known >= 0)
            return entry_of_known_.value(known, -1);
    }
    return entry_of_key_.value(entry_key(text), -1);
}

QString BarMatching::requirement_text(int requirement) const {
    QString text;
    for (const int* e = requirement_entries_.begin(requirement);
         e != requirement_entries_.end(requirement); ++e) {
        if (!text.isEmpty())
            text += QStringLiteral(" or ");
        text += entry_text(*e);
    }
    return text;
}

// The lines that do not stop the drink from being made but have no alternative available.
QStringList BarMatching::without(int drink) const {
    QStringList lines;
    for (const int* l = drink_lines_.begin(drink); l != drink_lines_.end(drink); ++l) {
        if ((*l & 1) && requirement_on_[std::size_t(*l / 2)] == 0)
            lines.append(requirement_text(*l / 2));
    }
    return lines;
}

// More drinks completed comes first, so 5 drinks and no twos goes before 4 drinks and 9 twos. Name
// places are unique, so two different entries never tie.
bool BarMatching::buy_before(const Buy& a, const Buy& b) const {
    if (a.drinks != b.drinks)
        return a.drinks > b.drinks;
    if (a.twos != b.twos)
        return a.twos > b.twos;
    return name_rank_[std::size_t(a.entry)] < name_rank_[std::size_t(b.entry)];
}

std::vector<int> BarMatching::can_make() const {
    std::vector<int> made;
    for (int d = 0; d < drink_count(); ++d) {
        if (makeable(d))
            made.push_back(d);
    }
    return made;
}

// Of use for 1 or 2 only, since short_of_ names no requirement for other counts.
std::vector<BarMatching::Short> BarMatching::shorts_of(int missing) const {
    std::vector<Short> shorts;
    for (int d = 0; d < drink_count(); ++d) {
        if (missing_[std::size_t(d)] == missing)
            shorts.push_back(short_of_[std::size_t(d)]);
    }
    return shorts;
}

std::vector<BarMatching::Buy> BarMatching::buy_next() const {
    std::vector<Buy> buys;
    for (int e = 0; e < entry_count(); ++e) {
        // An entry that completes no drink alone is left out, however many twos it has.
        if (buy_[std::size_t(e)] > 0)
            buys.push_back({e, buy_[std::size_t(e)], buy_twos_[std::size_t(e)]});
    }
    std::sort(buys.begin(), buys.end(),
              [this](const Buy& a, const Buy& b) { return buy_before(a, b); });
    return buys;
}

// Finds the first two blocking lines with nothing available, in the drink's order; second stays -1
// when there is one. It reads requirement_on_, so those counts must be settled before the call.
BarMatching::Short BarMatching::missing_lines(int drink) const {
    Short s{drink, -1, -1};
    for (const int* l = drink_lines_.begin(drink); l != drink_lines_.end(drink); ++l) {
        if ((*l & 1) || requirement_on_[std::size_t(*l / 2)] > 0)
            continue;
        if (s.first < 0) {
            s.first = *l / 2;
        } else {
            s.second = *l / 2;
            break;
        }
    }
    return s;
}

// Adds delta to the buying count of each entry that would meet a missing line, and saves the old
// counts in before at the entry's first touch in a tick. With mark_ at 5, a mark of 11 means
// counted for this drink, 10 seen earlier in this tick, and anything else not yet touched, so its
// old counts are saved.
void BarMatching::count_buy(const Short& s, int delta, std::vector<std::pair<int, Buy>>& before) {
    // Each entry once per drink, also when it is an alternative of both lines.
    const auto count = [&](int requirement, bool one) {
        if (requirement < 0)
            return;
        for (const int* e = requirement_entries_.begin(requirement);
             e != requirement_entries_.end(requirement); ++e) {
            const std::size_t i = std::size_t(*e);
            if (entry_mark_[i] == mark_ * 2 + 1)
                continue;
            if (entry_mark_[i] != mark_ * 2) {
                before.emplace_back(*e, Buy{*e, buy_[i], buy_twos_[i]});
            }
            entry_mark_[i] = mark_ * 2 + 1;
            (one ? buy_[i] : buy_twos_[i]) += delta;
        }
    };
    // Short of one line, an entry would complete the drink and counts in buy_; short of two, it
    // counts in buy_twos_.
    const bool one = s.second < 0;
    count(s.first, one);
    count(s.second, one);
    // Marked as seen in this tick, free for the next drink.
    for (const int r : {s.first, s.second}) {
        if (r < 0)
            continue;
        for (const int* e = requirement_entries_.begin(r); e != requirement_entries_.end(r); ++e)
            entry_mark_[std::size_t(*e)] = mark_ * 2;
    }
}

BarMatching::Changes BarMatching::set_on_hand(int entry, bool on) {
    char& held = entry_on_[std::size_t(entry)];
    if ((held != 0) == on)
        return {};
    held = on ? 1 : 0;
    return update();
}

// Sets up a stored bar with a single update() instead of one per bottle. It only adds to what is
// held, and skips repeated pairs and an entry that counts as itself.
void BarMatching::start_with(const std::vector<int>& on_hand,
                             const std::vector<std::pair<int, int>>& counts_as) {
    for (int entry : on_hand)
        entry_on_[std::size_t(entry)] = 1;
    for (const auto& [entry, other] : counts_as) {
        std::vector<int>& list = counts_as_[std::size_t(entry)];
        if (entry != other && std::find(list.begin(), list.end(), other) == list.end())
            list.push_back(other);
    }
    update();
}

BarMatching::Changes BarMatching::set_counts_as(int entry, int other, bool on) {
    std::vector<int>& list = counts_as_[std::size_t(entry)];
    const auto at = std::find(list.begin(), list.end(), other);
    if ((at != list.end()) == on || entry == other)
        return {};
    // The test above has ruled out a call that changes nothing, so when on is false the link is in
    // the list and at can be erased.
    if (on)
        list.push_back(other);
    else
        list.erase(at);
    return update();
}

BarMatching::Changes BarMatching::update() {
    Changes changes;
    // Which entries are available now: what is ticked, what it stands for, and the mixes.
    const int entries = entry_count();
    std::vector<char> now(std::size_t(entries), 0);
    std::vector<int> stack;
    // Marks an entry and whatever follows from it. The links the user made have kinds and links of
    // their own, so each one is followed in turn; the test on now ends loops, such as two entries
    // that count as each other.
    const auto reach = [&](int from) {
        stack.assign(1, from);
        while (!stack.empty()) {
            const int e = stack.back();
            stack.pop_back();
            if (now[std::size_t(e)])
                continue;
            now[std::size_t(e)] = 1;
            for (const int* k = provides_.begin(e); k != provides_.end(e); ++k)
                stack.push_back(*k);
            for (int other : counts_as_[std::size_t(e)])
                stack.push_back(other);
        }
    };
    for (int e = 0; e < entries; ++e) {
        if (entry_on_[std::size_t(e)])
            reach(e);
    }
    // A finished mix may stand for something that is a part of a mix already passed over, so the
    // pass repeats until it adds none. Each repeat needs at least one new mix, so the loop ends.
    for (bool again = true; again;) {
        again = false;
        for (int mix : mixes_) {
            if (now[std::size_t(mix)])
                continue;
            if (std::all_of(parts_.begin(mix), parts_.end(mix),
                            [&](int part) { return now[std::size_t(part)] != 0; })) {
                reach(mix);
                again = true;
            }
        }
    }

    // A new value makes the marks of earlier ticks stale at once, without clearing the arrays.
    ++mark_;
    // A drink as it was before this tick, to compare with the state after it.
    struct Touched {
        int drink;
        int missing;
        Short short_of;
        bool others = false; // a line that never blocks changed
    };
    std::vector<Touched> touched;
    for (int e = 0; e < entries; ++e) {
        if (now[std::size_t(e)] == available_[std::size_t(e)])
            continue;
        const bool on = now[std::size_t(e)] != 0;
        available_[std::size_t(e)] = now[std::size_t(e)];
        changes.entries_changed.push_back(e);
        for (const int* r = entry_requirements_.begin(e); r != entry_requirements_.end(e); ++r) {
            int& count = requirement_on_[std::size_t(*r)];
            const bool was_on = count > 0;
            count += on ? 1 : -1;
            // Only going between none and some matters to a drink. If a line takes gin or vodka
            // and both are there, losing one takes the count from 2 to 1 and no drink is touched.
            if (was_on == (count > 0))
                continue;
            for (const int* p = requirement_drinks_.begin(*r); p != requirement_drinks_.end(*r);
                 ++p) {
                const int d = *p / 2;
                const std::size_t i = std::size_t(d);
                // The old values are saved at the first touch, before missing_ changes below;
                // later touches in the same tick find the saved record through touched_slot_.
                if (drink_mark_[i] != mark_) {
                    drink_mark_[i] = mark_;
                    touched_slot_[i] = int(touched.size());
                    touched.push_back({d, missing_[i], short_of_[i]});
                }
                if (*p & 1) {
                    touched[std::size_t(touched_slot_[i])].others = true;
                } else {
                    // A line can lose one alternative and gain another in the same tick. It then
                    // goes up by one and down again, which is why the results are read only after
                    // the loop.
                    missing_[i] += count > 0 ? -1 : 1;
                }
            }
        }
    }
    // Drinks are numbered by name, so the lists of drinks filled below come out in name order.
    std::sort(touched.begin(), touched.end(),
              [](const Touched& a, const Touched& b) { return a.drink < b.drink; });

    std::vector<std::pair<int, Buy>> buy_before_tick;
    for (const Touched& t : touched) {
        const std::size_t i = std::size_t(t.drink);
        const int missing = missing_[i];
        const Short short_of =
            missing == 1 || missing == 2 ? missing_lines(t.drink) : Short{t.drink, -1, -1};
        short_of_[i] = short_of;
        // The saved count gives the old answer. blocking_ does not change after finish(), so it
        // holds for before and after alike.
        const bool made_before = t.missing == 0 && blocking_[i];
        const bool made = makeable(t.drink);
        if (made_before && !made)
            changes.made_removed.push_back(t.drink);
        if (!made_before && made)
            changes.made_added.push_back(t.drink);
        // Still makeable, but what it would be made without may differ, so what is shown for it
        // needs another look.
        if (made_before && made && t.others)
            changes.made_changed.push_back(t.drink);
        // The count alone is not enough: a drink can stay short of one line while that line
        // becomes a different one.
        if (t.missing == missing && t.short_of == short_of)
            continue;
        if (t.missing == 1 || t.missing == 2) {
            (t.missing == 1 ? changes.short_removed : changes.two_removed).push_back(t.short_of);
            // The old shortage is taken back with the same lines it was counted with, before the
            // new one is added, so the buying counts stay exact sums over the drinks.
            count_buy(t.short_of, -1, buy_before_tick);
        }
        if (missing == 1 || missing == 2) {
            (missing == 1 ? changes.short_added : changes.two_added).push_back(short_of);
            count_buy(short_of, 1, buy_before_tick);
        }
    }
    // Each entry is here once, with its counts from before the tick. One whose counts went up and
    // down to the same values is not reported.
    for (const auto& [e, before] : buy_before_tick) {
        const Buy after{e, buy_[std::size_t(e)], buy_twos_[std::size_t(e)]};
        if (before == after)
            continue;
        // Only entries that complete at least one drink are in the buy list, so going from 0 to 2
        // drinks is an addition alone, and from 3 to 2 a removal and an addition.
        if (before.drinks > 0)
            changes.buy_removed.push_back(before);
        if (after.drinks > 0)
            changes.buy_added.push_back(after);
    }
    const auto by_buy = [this](const Buy& a, const Buy& b) { return buy_before(a, b); };
    // The removed ones hold their old counts and so sort as they stood in the old list, the added
    // ones as they stand in the new.
    std::sort(changes.buy_removed.begin(), changes.buy_removed.end(), by_buy);
    std::sort(changes.buy_added.begin(), changes.buy_added.end(), by_buy);
    return changes;
}

} // namespace bar
