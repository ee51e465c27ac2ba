/*
 * Holds bottle names in two forms kept in step: names_ has the spellings in the order added, keys_
 * their entry keys for lookup. Blank names and further spellings of a held one are ignored.
 */
#include "bar/bar_stock.h"

#include "bar/bar_matching.h"

namespace bar {

BarStock::BarStock(const QStringList& names) {
    for (const QString& name : names)
        add(name);
}

bool BarStock::has(QStringView name) const {
    return keys_.contains(entry_key(name));
}

void BarStock::add(const QString& name) {
    const QString key = entry_key(name);
    if (key.isEmpty() || keys_.contains(key))
        return;
    keys_.insert(key);
    names_.append(name);
}

void BarStock::remove(QStringView name) {
    const QString key = entry_key(name);
    if (!keys_.remove(key))
        return;
    names_.removeIf([&](const QString& held) { return entry_key(held) == key; });
}

} // namespace bar
