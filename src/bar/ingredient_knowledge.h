#pragma once
// What My Bar knows of ingredients, read from text files (data/ingredients.txt, then the user's
// own, in the same form; the grammar heads the bundled file and the README): which entry an
// ingredient text names, its kinds, its role and group, the house mixes, and the substitutes.
// Free of windows and of the store.
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>
#include <vector>

namespace bar {

enum class Role { Bottle, Garnish, Pantry };

// The headings of the Ingredients list, in their order.
enum class Group {
    Spirits,
    Liqueurs,
    Wines,
    Bitters,
    Juices,
    Syrups,
    Mixers,
    Dairy,
    Garnishes,
    Pantry,
    Other
};
inline constexpr int kGroupCount = 11;

// What names compare by: letter case, accents and blanks left out.
QString knowledge_key(QStringView text);

class IngredientKnowledge {
    Q_DECLARE_TR_FUNCTIONS(IngredientKnowledge)

public:
    struct Entry {
        QString name;
        Role role = Role::Bottle;
        Group group = Group::Other;
        std::vector<int> kinds; // the entries it is a kind of
        std::vector<int> parts; // a house mix: what it is made of
    };
    // "A counts as B", as the texts name them: either may be a text the knowledge does not know.
    struct Substitute {
        QString entry;
        QString counts_as;
        friend bool operator==(const Substitute&, const Substitute&) = default;
    };
    // One alternative of a line: a known entry, or the text as it stands.
    struct Alternative {
        int known = -1;
        QString text;
    };
    struct LineMeaning {
        bool optional = false;
        std::vector<Alternative> alternatives; // in the text's order; none for a blank text
    };

    // Adds the statements of one file; each line not understood is told in problems as
    // "line N: why" and left out. A later file may add to the entries of an earlier one.
    void read(QStringView text, QStringList* problems);

    int entry_count() const { return int(entries_.size()); }
    const Entry& entry(int known) const { return entries_[std::size_t(known)]; }
    const std::vector<Substitute>& substitutes() const { return substitutes_; }

    // The entry an ingredient text names, by a spelling or after the lookups of the grammar's
    // end; -1 when none.
    int find(QStringView text) const;
    // How a line's ingredient text reads: its optional words taken out, split at "or" into whole
    // names ("Japanese or blended whisky" is Japanese whisky or blended whisky, where the
    // knowledge names both).
    LineMeaning meaning(QStringView text) const;

private:
    int find_key(const QString& key) const;
    int declare(const QString& name, Role role, Group group, int line, QStringList* problems);

    std::vector<Entry> entries_;
    QHash<QString, int> by_key_;
    QStringList skip_;     // keys, longest first
    QStringList optional_; // keys
    std::vector<Substitute> substitutes_;
};

} // namespace bar
