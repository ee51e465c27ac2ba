#pragma once
// The bottles on hand, by the names the bar file keeps. Names no drink uses now stay in it, so
// they come back when a drink names them again and are never lost by a save.
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace bar {

class BarStock {
public:
    BarStock() = default;
    explicit BarStock(const QStringList& names);

    // Compared as entries are grouped: without regard to letter case and to blanks.
    bool has(QStringView name) const;
    void add(const QString& name);
    void remove(QStringView name);
    // In the order they were added, one spelling each.
    const QStringList& names() const { return names_; }

private:
    QStringList names_;
    QSet<QString> keys_;
};

} // namespace bar
