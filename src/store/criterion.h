#pragma once
// A lookup criterion as a typed value. The record set turns it into a query with bound
// parameters, so no name or word ever becomes SQL text: quotes, %, _, *, ?, # and [ are just
// characters. Text comparison ignores letter case, accented letters included.
#include <QString>
#include <QVariant>

namespace store {

struct Criterion {
    enum class Op { Equals, Contains, Any };

    QString field; // matched without regard to letter case: "drink_index", "drink_name", ...
    Op op = Op::Equals;
    QVariant value;

    static Criterion equals(const QString& field, const QVariant& value) {
        return {field, Op::Equals, value};
    }
    // The field's text holds the word anywhere.
    static Criterion contains(const QString& field, const QString& word) {
        return {field, Op::Contains, word};
    }
    // Every row: a walk over the whole record set in its order.
    static Criterion any() { return {QString(), Op::Any, QVariant()}; }
    // "drink_index =" and the number: a drink or its lines by number.
    static Criterion drink_number(int index) {
        return equals(QStringLiteral("drink_index"), index);
    }
};

} // namespace store
