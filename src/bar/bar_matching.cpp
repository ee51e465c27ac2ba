/*
 * Works out which drinks can be made from the entries on hand, which are one requirement short,
 * and which entries would complete those. A line's ingredient becomes a requirement, a set of
 * alternative entries of which one on hand is enough. Drinks are added before their lines, all
 * into building_; finish() then renumbers entries and drinks into sorted order, flattens the
 * relations into row tables and drops building_. From there set_on_hand() keeps the counts current
 * and returns what changed, while the queries read those counts.
 */
#include "bar/bar_matching.h"

#include "store/text_matching.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <numeric>
#include <string_view>

namespace bar {

// Splits at "or" standing as a word of its own, in any case, so "Orange" stays whole. "Gin or  Old
// Tom" gives "Gin" and "Old Tom"; a leading, trailing or doubled "or" adds no empty part, and
// blank text gives an empty list.
QStringList alternatives(QStringView text) {
    const QString simple = text.toString().simplified();
    QStringList parts;
    if (simple.isEmpty())
        return parts;
    QString part;
    for (QStringView word : QStringView(simple).split(QLatin1Char(' '))) {
        if (word.compare(QLatin1String("or"), Qt::CaseInsensitive) == 0) {
            if (!part.isEmpty())
                parts.append(part);
            part.clear();
            continue;
        }
        if (!part.isEmpty())
            part += QLatin1Char(' ');
        part += word;
    }
    if (!part.isEmpty())
        parts.append(part);
    // "or" alone is an ingredient named so, not a choice between nothing and nothing.
    if (parts.isEmpty())
        parts.append(simple);
    return parts;
}

// Must fold and simplify just as text_of() does for its keys, or find_entry() would miss entries
// that exist. It does not split at "or".
QString entry_key(QStringView text) {
    return store::fold_case(text.toString().simplified());
}

void BarMatching::add_drink(int index, const QString& name) {
    // Drink numbers are unique; a second row of one number is never shown, so it counts not.
    Building& b = building_;
    if (drink_of(index) >= 0)
        return;
    const int drink = int(drink_index_.size());
    if (index >= 0 && index < Building::kDenseLimit) {
        // Growth at least doubles, so adding numbers in rising order stays cheap: number 5 on an
        // empty table makes 6 slots, number 6 then makes 12. Unused slots hold -1, which
        // drink_of() returns for an unknown drink.
        if (std::size_t(index) >= b.drink_of_small_index.size())
            b.drink_of_small_index.resize(
                std::max(std::size_t(index) + 1, b.drink_of_small_index.size() * 2), -1);
        b.drink_of_small_index[std::size_t(index)] = drink;
    } else {
        b.drink_of_index.insert(index, drink);
    }
    drink_index_.push_back(index);
    drink_name_.push_back(name);
}

// Turns the caller's drink number into the position in which the drink was added, or -1. The
// answer holds only while building, since finish() reorders the drinks.
int BarMatching::drink_of(int index) const {
    const Building& b = building_;
    if (index >= 0 && index < Building::kDenseLimit)
        return std::size_t(index) < b.drink_of_small_index.size()
                   ? b.drink_of_small_index[std::size_t(index)]
                   : -1;
    return b.drink_of_index.value(index, -1);
}

// Gives the number of the parsed form of an ingredient, parsing each distinct byte string once.
// Entries are shared by folded key, spellings by exact text, and requirements by their set of
// entries, so "Gin or Vodka" and "vodka or gin" end up with one requirement but keep their own
// spellings.
int BarMatching::text_of(std::string_view ingredient) {
    Building& b = building_;
    const auto known = b.text_of_ingredient.find(ingredient);
    if (known != b.text_of_ingredient.end())
        return known->second;
    Text text;
    std::vector<int> entries;
    const QString decoded = QString::fromUtf8(ingredient.data(), qsizetype(ingredient.size()));
    for (const QString& alternative : alternatives(decoded)) {
        const QString key = store::fold_case(alternative);
        int entry = b.entry_of_key.value(key, -1);
        if (entry < 0) {
            entry = b.entries++;
            b.entry_of_key.insert(key, entry);
        }
        // "Gin or gin" names one entry twice; it is kept once, under the first spelling, so one
        // line never counts two spellings of the same entry.
        if (std::find(entries.begin(), entries.end(), entry) != entries.end())
            continue;
        entries.push_back(entry);
        int spelling = b.spelling_of_text.value(alternative, -1);
        if (spelling < 0) {
            spelling = int(b.spellings.size());
            b.spelling_of_text.insert(alternative, spelling);
            b.spellings.push_back({entry, alternative});
        }
        text.spellings.push_back(spelling);
    }
    if (!entries.empty()) {
        // Sorting makes the joined key independent of the order in the text. The comma keeps sets
        // apart: without it {1, 23} and {1, 2, 3} would both read "123".
        std::sort(entries.begin(), entries.end());
        QString joined;
        for (int entry : entries)
            joined += QString::number(entry) + QLatin1Char(',');
        text.requirement = b.requirement_of_entries.value(joined, -1);
        if (text.requirement < 0) {
            text.requirement = int(b.requirements.size());
            b.requirement_of_entries.insert(joined, text.requirement);
            b.requirements.push_back(std::move(entries));
        }
    }
    const int id = int(b.texts.size());
    b.texts.push_back(std::move(text));
    b.text_of_ingredient.emplace(ingredient, id);
    return id;
}

void BarMatching::add_line(int drink, const QString& unit, const QString& ingredient) {
    // The byte arrays are named so that they outlive the views passed on to the other overload.
    const QByteArray unit_bytes = unit.toUtf8();
    const QByteArray ingredient_bytes = ingredient.toUtf8();
    add_line(drink, std::string_view(unit_bytes.constData(), std::size_t(unit_bytes.size())),
             std::string_view(ingredient_bytes.constData(), std::size_t(ingredient_bytes.size())));
}

void BarMatching::add_line(int drink, std::string_view unit, std::string_view ingredient) {
    Building& b = building_;
    // Counted before any line is turned away, so a row number is the line's place among all lines
    // given.
    const std::int64_t row = b.rows++;
    if (unit == kHiddenUnit)
        return;
    const int owner = drink_of(drink);
    if (owner < 0)
        return;
    const Text& text = b.texts[std::size_t(text_of(ingredient))];
    if (text.requirement < 0)
        return;
    // Keeps the earliest use of a spelling, by lowest drink number and then by row. Within one
    // drink the first row stays, because rows only rise. finish() uses this to settle ties.
    for (int s : text.spellings) {
        Spelling& spelling = b.spellings[std::size_t(s)];
        if (spelling.uses++ == 0 || drink < spelling.first_drink) {
            spelling.first_drink = drink;
            spelling.first_row = row;
        }
    }
    // Stored under the drink's position, not its number; a requirement repeated within the drink
    // is dropped later, in finish().
    b.lines.emplace_back(owner, text.requirement);
}

namespace {

// Items grouped by row, each row's items in the order given.
template <typename Pairs>
void fill_rows(std::vector<int>& first, std::vector<int>& items, int rows, const Pairs& pairs) {
    // A counting sort: row r ends up in items from first[r] up to, not including, first[r + 1].
    // For 3 rows and the pairs (0,7), (2,4), (0,9), first becomes 0, 2, 2, 3 and items 7, 9, 4,
    // with row 1 empty. Each row must lie within 0 to rows - 1.
    first.assign(std::size_t(rows) + 1, 0);
    for (const auto& [row, item] : pairs)
        ++first[std::size_t(row) + 1];
    std::partial_sum(first.begin(), first.end(), first.begin());
    items.resize(pairs.size());
    std::vector<int> next(first.begin(), first.end() - 1);
    for (const auto& [row, item] : pairs)
        items[std::size_t(next[std::size_t(row)]++)] = item;
}

} // namespace

void BarMatching::finish() {
    Building& b = building_;

    // Each entry shows its spelling used most; on a tie, the one used first in the drinks' order.
    std::vector<int> shown(std::size_t(b.entries), -1);
    for (int s = 0; s < int(b.spellings.size()); ++s) {
        const Spelling& candidate = b.spellings[std::size_t(s)];
        if (candidate.uses == 0)
            continue;
        int& best = shown[std::size_t(candidate.entry)];
        if (best >= 0) {
            const Spelling& held = b.spellings[std::size_t(best)];
            if (held.uses > candidate.uses ||
                (held.uses == candidate.uses &&
                 std::pair(held.first_drink, held.first_row) <
                     std::pair(candidate.first_drink, candidate.first_row)))
                continue;
        }
        best = s;
    }
    // Entries of hidden lines only were never used: they are left out.
    std::vector<QString> keys(static_cast<std::size_t>(b.entries));
    // Turns the hash around, so that a key can be found by its entry number.
    for (auto it = b.entry_of_key.cbegin(); it != b.entry_of_key.cend(); ++it)
        keys[std::size_t(it.value())] = it.key();
    std::vector<int> order;
    for (int e = 0; e < b.entries; ++e) {
        if (shown[std::size_t(e)] >= 0)
            order.push_back(e);
    }
    // From here an entry's number is its place in the order of folded keys, so walking the numbers
    // upwards walks the entries sorted.
    std::sort(order.begin(), order.end(),
              [&](int x, int y) { return keys[std::size_t(x)] < keys[std::size_t(y)]; });
    // Maps the numbers used while building to the final ones.
    std::vector<int> rank(std::size_t(b.entries), -1);
    entry_text_.clear();
    for (int e : order) {
        rank[std::size_t(e)] = int(entry_text_.size());
        entry_of_key_.insert(keys[std::size_t(e)], int(entry_text_.size()));
        entry_text_.push_back(b.spellings[std::size_t(shown[std::size_t(e)])].text);
    }

    // Requirements in the entries' new numbers.
    const int requirements = int(b.requirements.size());
    std::vector<std::pair<int, int>> pairs;
    for (int r = 0; r < requirements; ++r) {
        std::vector<int>& entries = b.requirements[std::size_t(r)];
        for (int& e : entries)
            e = rank[std::size_t(e)];
        // The new numbers can reverse the old order, so each set is sorted again;
        // requirement_text() lists the alternatives in this order.
        std::sort(entries.begin(), entries.end());
        for (int e : entries)
            pairs.emplace_back(r, e);
    }
    fill_rows(requirement_entries_.first, requirement_entries_.items, requirements, pairs);
    pairs.clear();
    // The same relation turned around, so that set_on_hand() can go from an entry to the
    // requirements it satisfies.
    for (int r = 0; r < requirements; ++r)
        for (int e : b.requirements[std::size_t(r)])
            pairs.emplace_back(e, r);
    std::sort(pairs.begin(), pairs.end());
    fill_rows(entry_requirements_.first, entry_requirements_.items, entry_count(), pairs);

    // Drinks by name, case-blind; equal names by drink number. The folded names are laid end to
    // end in one block, which goes back whole once sorted: a hundred thousand small strings
    // would stay in the heap's free lists for the rest of the run.
    const int drinks = int(drink_index_.size());
    std::vector<char16_t> folded;
    std::vector<std::size_t> starts;
    starts.reserve(std::size_t(drinks) + 1);
    for (const QString& name : drink_name_) {
        starts.push_back(folded.size());
        // A plain ASCII name is lowered character by character into the block, without a temporary
        // string.
        const bool ascii =
            std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii) {
            for (QChar c : name) {
                const char16_t u = c.unicode();
                folded.push_back(u >= 'A' && u <= 'Z' ? char16_t(u + ('a' - 'A')) : u);
            }
        } else {
            const QString f = store::fold_case(name);
            folded.insert(folded.end(), reinterpret_cast<const char16_t*>(f.utf16()),
                          reinterpret_cast<const char16_t*>(f.utf16()) + f.size());
        }
    }
    // One extra start marks the end of the last name, so folded_name() needs no special case.
    starts.push_back(folded.size());
    const auto folded_name = [&](int d) {
        return std::u16string_view(folded.data() + starts[std::size_t(d)],
                                   starts[std::size_t(d) + 1] - starts[std::size_t(d)]);
    };
    std::vector<int> by_name(static_cast<std::size_t>(drinks));
    std::iota(by_name.begin(), by_name.end(), 0);
    // Names that fold alike are ordered by exact text first and then by number. Numbers are
    // unique, so the order is fully determined.
    std::sort(by_name.begin(), by_name.end(), [&](int x, int y) {
        if (const int c = folded_name(x).compare(folded_name(y)); c != 0)
            return c < 0;
        const std::size_t i = std::size_t(x), j = std::size_t(y);
        if (const int c = drink_name_[i].compare(drink_name_[j]); c != 0)
            return c < 0;
        return drink_index_[i] < drink_index_[j];
    });
    folded = {};
    starts = {};
    // The inverse of by_name: drinks added as C, A, B give by_name 1, 2, 0 and slot 2, 0, 1. The
    // lines still carry the old positions and are moved over through it.
    std::vector<int> slot(static_cast<std::size_t>(drinks));
    std::vector<QString> names(static_cast<std::size_t>(drinks));
    std::vector<int> indexes(static_cast<std::size_t>(drinks));
    for (int s = 0; s < drinks; ++s) {
        const int d = by_name[std::size_t(s)];
        slot[std::size_t(d)] = s;
        names[std::size_t(s)] = std::move(drink_name_[std::size_t(d)]);
        indexes[std::size_t(s)] = drink_index_[std::size_t(d)];
    }
    drink_name_ = std::move(names);
    drink_index_ = std::move(indexes);

    // Each drink's lines; a line the drink lists twice is one bottle, not two.
    for (auto& [drink, requirement] : b.lines)
        drink = slot[std::size_t(drink)];
    fill_rows(drink_requirements_.first, drink_requirements_.items, drinks, b.lines);
    b.lines = {};
    std::vector<int> deduplicated_first{0};
    std::vector<int>& items = drink_requirements_.items;
    // Compacts in place: kept never runs ahead of the row being read, so nothing unread is
    // overwritten. Rows {2, 2, 5} and {2} become items 2, 5, 2 with starts 0, 2, 3. The old starts
    // are needed until the loop ends, which is why the new ones are collected apart.
    std::size_t kept = 0;
    for (int d = 0; d < drinks; ++d) {
        auto begin = items.begin() + drink_requirements_.first[std::size_t(d)];
        auto end = items.begin() + drink_requirements_.first[std::size_t(d) + 1];
        std::sort(begin, end);
        end = std::unique(begin, end);
        for (auto it = begin; it != end; ++it)
            items[kept++] = *it;
        deduplicated_first.push_back(int(kept));
    }
    items.resize(kept);
    items.shrink_to_fit();
    drink_requirements_.first = std::move(deduplicated_first);

    // Turned around for set_on_hand(), which goes from a requirement to the drinks that need it.
    pairs.clear();
    pairs.reserve(kept);
    for (int d = 0; d < drinks; ++d)
        for (const int* r = drink_requirements_.begin(d); r != drink_requirements_.end(d); ++r)
            pairs.emplace_back(*r, d);
    fill_rows(requirement_drinks_.first, requirement_drinks_.items, requirements, pairs);

    // Drinks can no longer be looked up by number after this, so a line added later would be
    // ignored.
    building_ = Building();
    pairs = {};
    by_name = {};
    slot = {};

    // Nothing on hand yet: a drink of one line is one bottle short.
    entry_on_.assign(std::size_t(entry_count()), 0);
    buy_.assign(std::size_t(entry_count()), 0);
    requirement_on_.assign(std::size_t(requirements), 0);
    missing_.resize(static_cast<std::size_t>(drinks));
    short_of_.assign(std::size_t(drinks), -1);
    drink_mark_.assign(std::size_t(drinks), 0);
    entry_mark_.assign(std::size_t(entry_count()), 0);
    for (int d = 0; d < drinks; ++d) {
        // A drink without any lines starts at 0 missing as well; can_make() tells it apart by its
        // size.
        missing_[std::size_t(d)] = drink_requirements_.size(d);
        if (missing_[std::size_t(d)] == 1) {
            const int r = *drink_requirements_.begin(d);
            short_of_[std::size_t(d)] = r;
            // Any one alternative would complete the drink, so each gets the full count: a drink
            // whose sole line is "Gin or Vodka" adds one to both.
            for (const int* e = requirement_entries_.begin(r); e != requirement_entries_.end(r);
                 ++e)
                ++buy_[std::size_t(*e)];
        }
    }
#if defined(__GLIBC__)
    // Building went through tens of megabytes at a hundred thousand drinks; once a large block
    // has been freed, the allocator keeps the later ones in its heap, and would hold them for
    // the rest of the run.
    malloc_trim(0);
#endif
}

int BarMatching::find_entry(QStringView text) const {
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

// Drinks come out in name order. One with nothing listed also has 0 missing, so the size test
// keeps it from showing as makeable.
std::vector<int> BarMatching::can_make() const {
    std::vector<int> made;
    for (int d = 0; d < drink_count(); ++d) {
        if (missing_[std::size_t(d)] == 0 && drink_requirements_.size(d) > 0)
            made.push_back(d);
    }
    return made;
}

std::vector<BarMatching::Short> BarMatching::one_short() const {
    std::vector<Short> shorts;
    for (int d = 0; d < drink_count(); ++d) {
        if (missing_[std::size_t(d)] == 1)
            shorts.push_back({d, short_of_[std::size_t(d)]});
    }
    return shorts;
}

// An entry's count is the number of drinks one short that it would complete; entries that complete
// none are left out.
std::vector<BarMatching::Buy> BarMatching::buy_next() const {
    std::vector<Buy> buys;
    for (int e = 0; e < entry_count(); ++e) {
        if (buy_[std::size_t(e)] > 0)
            buys.push_back({e, buy_[std::size_t(e)]});
    }
    std::sort(buys.begin(), buys.end(), buy_before);
    return buys;
}

// Gives the first requirement with no alternative on hand, or -1 when all are met. It is the whole
// answer only for a drink missing exactly one, which is when set_on_hand() asks.
int BarMatching::missing_requirement(int drink) const {
    for (const int* r = drink_requirements_.begin(drink); r != drink_requirements_.end(drink);
         ++r) {
        if (requirement_on_[std::size_t(*r)] == 0)
            return *r;
    }
    return -1;
}

// Shifts the count of each alternative of a requirement. The count an entry had is noted at its
// first change under the current mark, so several shifts in one call can be compared with the true
// starting value.
void BarMatching::count_buy(int requirement, int delta, std::vector<std::pair<int, int>>& before) {
    for (const int* e = requirement_entries_.begin(requirement);
         e != requirement_entries_.end(requirement); ++e) {
        int& count = buy_[std::size_t(*e)];
        if (entry_mark_[std::size_t(*e)] != mark_) {
            entry_mark_[std::size_t(*e)] = mark_;
            before.emplace_back(*e, count);
        }
        count += delta;
    }
}

// Ticks or unticks one entry, updates the counts of the drinks it reaches and returns the
// differences to the three lists. Setting the state it already has changes nothing and returns
// empty changes.
BarMatching::Changes BarMatching::set_on_hand(int entry, bool on) {
    Changes changes;
    char& held = entry_on_[std::size_t(entry)];
    if ((held != 0) == on)
        return changes;
    held = on ? 1 : 0;
    // A new mark outdates those left by earlier calls, which saves clearing both mark arrays on
    // every tick.
    ++mark_;
    const int step = on ? -1 : 1;

    struct Touched {
        int drink;
        int missing;
        int short_of;
    };
    std::vector<Touched> touched;
    for (const int* r = entry_requirements_.begin(entry); r != entry_requirements_.end(entry);
         ++r) {
        int& count = requirement_on_[std::size_t(*r)];
        const bool was_on = count > 0;
        count += on ? 1 : -1;
        // Only the step between none and some alternatives on hand matters to drinks. With Gin
        // held, adding Vodka takes "Gin or Vodka" from 1 to 2, and no drink changes.
        if (was_on == (count > 0))
            continue;
        for (const int* d = requirement_drinks_.begin(*r); d != requirement_drinks_.end(*r); ++d) {
            const std::size_t i = std::size_t(*d);
            // The old state must be saved before the first change to missing_. A drink can be
            // reached again: one that needs both "Gin" and "Gin or Vodka" drops by two when Gin is
            // added, so the lists are worked out only after this loop.
            if (drink_mark_[i] != mark_) {
                drink_mark_[i] = mark_;
                touched.push_back({*d, missing_[i], short_of_[i]});
            }
            missing_[i] += step;
        }
    }
    // Drinks were reached in requirement order; sorting gives the made and short lists the order
    // can_make() and one_short() use.
    std::sort(touched.begin(), touched.end(),
              [](const Touched& a, const Touched& b) { return a.drink < b.drink; });

    std::vector<std::pair<int, int>> buy_before_tick;
    for (const Touched& t : touched) {
        const std::size_t i = std::size_t(t.drink);
        const int missing = missing_[i];
        // Reads requirement_on_, so it has to wait until every requirement of the entry has been
        // updated.
        const int short_of = missing == 1 ? missing_requirement(t.drink) : -1;
        short_of_[i] = short_of;
        if (t.missing == missing && t.short_of == short_of)
            continue;
        // A touched drink has at least one requirement, so 0 missing means it can be made, without
        // the size test of can_make().
        if (t.missing == 0)
            changes.made_removed.push_back(t.drink);
        if (missing == 0)
            changes.made_added.push_back(t.drink);
        if (t.missing == 1) {
            changes.short_removed.push_back({t.drink, t.short_of});
            count_buy(t.short_of, -1, buy_before_tick);
        }
        if (missing == 1) {
            changes.short_added.push_back({t.drink, short_of});
            count_buy(short_of, 1, buy_before_tick);
        }
    }
    // Shifts can cancel out: one drink stops needing Lemon while another becomes short of it, and
    // the entry is not reported. A count going from 3 to 4 is reported as removed with 3 and added
    // with 4; a side at 0 is left out, as in buy_next().
    for (const auto& [e, before] : buy_before_tick) {
        const int after = buy_[std::size_t(e)];
        if (before == after)
            continue;
        if (before > 0)
            changes.buy_removed.push_back({e, before});
        if (after > 0)
            changes.buy_added.push_back({e, after});
    }
    // The entries were gathered in the order they were touched; this puts them in the order of
    // buy_next().
    std::sort(changes.buy_removed.begin(), changes.buy_removed.end(), buy_before);
    std::sort(changes.buy_added.begin(), changes.buy_added.end(), buy_before);
    return changes;
}

} // namespace bar
