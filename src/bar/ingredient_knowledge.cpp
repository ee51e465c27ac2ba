/*
 * Turns a line-based text into entries with spellings, kinds, parts and substitutes, then matches
 * free ingredient texts against them. Names pass through knowledge_key both when stored and when
 * looked up, so two spellings meet whenever their folded forms are equal. read() fills the tables
 * and word lists, which find() and meaning() consult, so it has to run before they can recognise
 * anything. meaning() strips and splits a drink's line, then asks find() about each alternative;
 * find() tries the fullest form of a text first and looser ones after it.
 */
#include "bar/ingredient_knowledge.h"

#include <QChar>
#include <algorithm>
#include <array>

namespace bar {

namespace {

// Names are kept in folded form because a header goes through knowledge_key before the comparison:
// "[Spirits]" becomes "spirits" and matches.
constexpr std::array<std::pair<const char*, Group>, kGroupCount> kGroupNames{{
    {"spirits", Group::Spirits},
    {"liqueurs", Group::Liqueurs},
    {"wines", Group::Wines},
    {"bitters", Group::Bitters},
    {"juices", Group::Juices},
    {"syrups", Group::Syrups},
    {"mixers", Group::Mixers},
    {"dairy", Group::Dairy},
    {"garnishes", Group::Garnishes},
    {"pantry", Group::Pantry},
    {"other", Group::Other},
}};

// The blanks belong to the mark, so a "<" written tight inside a name does not split it.
const QString kKindMark = QStringLiteral(" < ");

// The text after a leading word and a blank, or a null text when it does not start so.
QStringView after_word(QStringView line, QLatin1String word) {
    // The blank after the word is required, so "mixer" is not read as "mix". The size test comes
    // first because it keeps line[word.size()] in range.
    if (line.size() > word.size() && line.startsWith(word) && line[word.size()] == QLatin1Char(' '))
        return line.mid(word.size() + 1).trimmed();
    return {};
}

// Gives a guess at the singular of a folded key, or a null string when the ending does not look
// plural: "cherries" gives "cherry", "limes" gives "lime", "watercress" gives nothing.
QString singular(const QString& key) {
    if (key.endsWith(QLatin1String("ies")))
        return key.chopped(3) + QLatin1Char('y');
    if (key.endsWith(QLatin1Char('s')) && !key.endsWith(QLatin1String("ss")))
        return key.chopped(1);
    return {};
}

bool is_word_char(QChar c) {
    return c.isLetterOrNumber();
}

// Takes every whole-word occurrence of marker out of text; true when there was one.
bool take_out(QString& text, const QString& marker) {
    bool found = false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(marker, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        const qsizetype end = at + marker.size();
        // A boundary is asked for only where the marker itself begins or ends with a letter or
        // digit. With the marker "optional", "(optional)" matches between its brackets but
        // "optionally" does not; a marker that starts with a bracket may follow a letter directly.
        const bool starts = at == 0 || !is_word_char(text[at - 1]) || !is_word_char(marker[0]);
        const bool ends =
            end == text.size() || !is_word_char(text[end]) || !is_word_char(marker.back());
        if (!starts || !ends) {
            // Stepping one character past the rejected match keeps the search from finding it
            // again for ever.
            from = at + 1;
            continue;
        }
        text.remove(at, marker.size());
        // The rest of the text has moved down to this position, so the search goes on from here
        // and not from end.
        from = at;
        found = true;
    }
    return found;
}

// Blanks, commas and empty brackets left at the ends once a marker is out.
QString tidy(QString text) {
    // Taking "optional" out of "mint (optional)" leaves "mint ()". The brackets go first, so that
    // simplified() then removes the blank before them and "mint" remains.
    text.replace(QLatin1String("()"), QString());
    text = text.simplified();
    while (!text.isEmpty() &&
           (text.front() == QLatin1Char(',') || text.front() == QLatin1Char(';')))
        text = text.mid(1).trimmed();
    while (!text.isEmpty() && (text.back() == QLatin1Char(',') || text.back() == QLatin1Char(';') ||
                               text.back() == QLatin1Char('.')))
        text = text.chopped(1).trimmed();
    return text;
}

} // namespace

// Compatibility decomposition splits an accented letter into the letter and its mark, and the
// marks are then dropped: "Crème" becomes "creme". Folding case and blanks comes last, so the
// result can be used directly as a key of by_key_.
QString knowledge_key(QStringView text) {
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            kept += c;
    }
    return kept.toCaseFolded().simplified();
}

// Returns the position of the entry in entries_, new or already known, or -1 for a name that folds
// to nothing. A known entry keeps its first written name, its kinds and its parts.
int IngredientKnowledge::declare(const QString& name, Role role, Group group, int line,
                                 QStringList* problems) {
    const QString key = knowledge_key(name);
    if (key.isEmpty()) {
        if (problems)
            problems->append(tr("line %1: an entry needs a name").arg(line));
        return -1;
    }
    int known = by_key_.value(key, -1);
    if (known < 0) {
        known = int(entries_.size());
        entries_.push_back({name, role, group, {}, {}});
        by_key_.insert(key, known);
    } else {
        // A later file may say more of an entry: its role and group are the last said.
        entries_[std::size_t(known)].role = role;
        entries_[std::size_t(known)].group = group;
    }
    return known;
}

// Adds to what earlier calls have read. A statement that cannot be used is reported, when problems
// is given, and reading goes on with the next line.
void IngredientKnowledge::read(QStringView text, QStringList* problems) {
    struct Reference {
        int known;
        QString name;
        bool part;
        int line;
    };
    // Kinds and parts wait here by name until the whole text is read, so a line may refer to an
    // entry declared further down.
    std::vector<Reference> references;
    Group group = Group::Other;
    // The entry that "=" lines give spellings to; -1 while there is none.
    int last = -1;
    const auto problem = [&](int line, const QString& why) {
        if (problems)
            problems->append(tr("line %1: %2").arg(line).arg(why));
    };
    int number = 0;
    for (QStringView raw : text.split(QLatin1Char('\n'))) {
        ++number;
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = knowledge_key(line.mid(1, line.size() - 2));
            const auto found = std::find_if(kGroupNames.begin(), kGroupNames.end(), [&](auto& g) {
                return name == QLatin1String(g.first);
            });
            if (found == kGroupNames.end())
                problem(number, tr("no group is named %1").arg(name));
            else
                group = found->second;
            continue;
        }
        if (line.startsWith(QLatin1Char('='))) {
            const QString key = knowledge_key(line.mid(1));
            if (last < 0 || key.isEmpty()) {
                problem(number, tr("a spelling needs an entry above it"));
                continue;
            }
            const int held = by_key_.value(key, -1);
            // A spelling held by another entry stays with that entry and is reported. Repeating
            // one for the same entry is harmless.
            if (held >= 0 && held != last)
                problem(number, tr("%1 already names %2")
                                    .arg(line.mid(1).trimmed(), entries_[std::size_t(held)].name));
            else
                by_key_.insert(key, last);
            continue;
        }
        if (QStringView words = after_word(line, QLatin1String("skip")); !words.isNull()) {
            skip_.append(knowledge_key(words));
            continue;
        }
        if (QStringView words = after_word(line, QLatin1String("optional")); !words.isNull()) {
            optional_.append(knowledge_key(words));
            continue;
        }
        if (QStringView mix = after_word(line, QLatin1String("mix")); !mix.isNull()) {
            const qsizetype colon = mix.indexOf(QLatin1Char(':'));
            if (colon < 0) {
                problem(number, tr("a mix needs its parts after a colon"));
                continue;
            }
            const QString name = mix.left(colon).trimmed().toString();
            // A mix already declared keeps its role and group; only an unknown name is declared
            // here, as a bottle of the current group.
            last = by_key_.value(knowledge_key(name), -1);
            if (last < 0)
                last = declare(name, Role::Bottle, group, number, problems);
            if (last < 0)
                continue;
            for (QStringView part : mix.mid(colon + 1).split(QLatin1Char('+')))
                references.push_back({last, part.trimmed().toString(), true, number});
            continue;
        }
        bool declared = false;
        for (const auto& [word, role] : {std::pair(QLatin1String("bottle"), Role::Bottle),
                                         std::pair(QLatin1String("garnish"), Role::Garnish),
                                         std::pair(QLatin1String("pantry"), Role::Pantry)}) {
            const QStringView rest = after_word(line, word);
            if (rest.isNull())
                continue;
            declared = true;
            // Without the mark this is -1, and left(-1) gives the whole text, so a plain "bottle
            // Gin" is declared under its full name.
            const qsizetype mark = rest.indexOf(kKindMark);
            last = declare(rest.left(mark).trimmed().toString(), role, group, number, problems);
            if (last >= 0 && mark >= 0)
                for (QStringView kind : rest.mid(mark + kKindMark.size()).split(QLatin1Char(',')))
                    references.push_back({last, kind.trimmed().toString(), false, number});
        }
        if (declared)
            continue;
        // This has to come after the declarations, since "bottle Rye < Whiskey" contains the mark
        // too. The two names are stored as written, without looking them up.
        if (const qsizetype mark = line.indexOf(kKindMark); mark > 0) {
            const QString entry = line.left(mark).trimmed().toString();
            const QString other = line.mid(mark + kKindMark.size()).trimmed().toString();
            if (!entry.isEmpty() && !other.isEmpty()) {
                substitutes_.push_back({entry, other});
                continue;
            }
        }
        problem(number, tr("%1 is not a statement of this file").arg(line));
    }
    // Longest first, so that a short phrase does not spoil a longer one: with "extra" and "extra
    // dry" both listed, "extra dry gin" must lose "extra dry" before "extra" can match and leave
    // "dry gin".
    std::sort(skip_.begin(), skip_.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const Reference& r : references) {
        // find() uses the sorted skip_, so this loop must follow the sort. References thereby get
        // the same leniency as drink lines, plurals included.
        const int target = find(r.name);
        if (target < 0) {
            problem(r.line, tr("no entry is named %1").arg(r.name));
            continue;
        }
        std::vector<int>& list =
            r.part ? entries_[std::size_t(r.known)].parts : entries_[std::size_t(r.known)].kinds;
        // An entry is not listed under itself, and a target is listed once, so reading the same
        // text again adds no duplicates.
        if (target != r.known && std::find(list.begin(), list.end(), target) == list.end())
            list.push_back(target);
    }
}

// The exact key wins over its singular, so an entry whose own name ends in "s" is found as itself.
int IngredientKnowledge::find_key(const QString& key) const {
    if (key.isEmpty())
        return -1;
    if (const int known = by_key_.value(key, -1); known >= 0)
        return known;
    const QString one = singular(key);
    return one.isEmpty() ? -1 : by_key_.value(one, -1);
}

// With "fresh" as a skip word and "lime" as an entry, "Fresh limes, halved" fails whole and as
// "limes, halved". Its head "fresh limes" then loses the skip word, and "limes" is found through
// its singular. Returns -1 when every form fails.
int IngredientKnowledge::find(QStringView text) const {
    const QString key = knowledge_key(tidy(text.toString()));
    if (const int known = find_key(key); known >= 0)
        return known;
    // Without the words that name no other bottle, then without what follows a comma.
    const auto without_skips = [this](QString k) {
        // Removing one word can bring another to the front, so the list is run again until nothing
        // matches. A text that is nothing but a skip word is kept, because a blank must follow the
        // word.
        for (bool again = true; again;) {
            again = false;
            for (const QString& word : skip_) {
                if (k.size() > word.size() && k.startsWith(word) && k[word.size()] == u' ') {
                    k = k.mid(word.size() + 1);
                    again = true;
                }
            }
        }
        return k;
    };
    const QString plain = without_skips(key);
    if (plain != key)
        if (const int known = find_key(plain); known >= 0)
            return known;
    for (const QString& k : {key, plain}) {
        const qsizetype comma = k.indexOf(QLatin1Char(','));
        if (comma > 0) {
            const QString head = k.left(comma).trimmed();
            if (const int known = find_key(head); known >= 0)
                return known;
            if (const int known = find_key(without_skips(head)); known >= 0)
                return known;
        }
    }
    return -1;
}

// Markers come out before the split, so they do not end up in an alternative's text. A line with
// nothing left has no alternatives but may still be optional.
IngredientKnowledge::LineMeaning IngredientKnowledge::meaning(QStringView text) const {
    LineMeaning meaning;
    QString simple = text.toString().simplified();
    for (const QString& marker : optional_) {
        if (take_out(simple, marker))
            meaning.optional = true;
    }
    simple = tidy(simple);
    if (simple.isEmpty())
        return meaning;

    QStringList parts;
    QString part;
    for (QStringView word : QStringView(simple).split(QLatin1Char(' '))) {
        // Whole words are compared, so the "or" in "orange" does not split a name.
        if (word.compare(QLatin1String("or"), Qt::CaseInsensitive) == 0 ||
            word.compare(QLatin1String("or,"), Qt::CaseInsensitive) == 0) {
            if (!tidy(part).isEmpty())
                parts.append(tidy(part));
            part.clear();
            continue;
        }
        if (!part.isEmpty())
            part += QLatin1Char(' ');
        part += word;
    }
    if (!tidy(part).isEmpty())
        parts.append(tidy(part));
    // "or" alone is an ingredient named so, not a choice between nothing and nothing.
    if (parts.isEmpty())
        parts.append(simple);

    // An earlier part the knowledge does not know borrows the last part's last word when that
    // makes a name it knows: "Japanese or blended whisky" offers Japanese whisky.
    const QStringList last_words = parts.back().split(QLatin1Char(' '));
    for (qsizetype p = 0; p < parts.size(); ++p) {
        Alternative alternative{find(parts[p]), parts[p]};
        // The last part must have more than one word: in "Vodka or Gin" there is no shared noun to
        // borrow. If the joined name is unknown as well, the part stays as written with known at
        // -1.
        if (alternative.known < 0 && p + 1 < parts.size() && last_words.size() > 1) {
            const QString whole = parts[p] + QLatin1Char(' ') + last_words.back();
            if (const int known = find(whole); known >= 0)
                alternative = {known, whole};
        }
        meaning.alternatives.push_back(alternative);
    }
    return meaning;
}

} // namespace bar
