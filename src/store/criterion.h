#pragma once
// A lookup criterion as a typed value. The record set turns it into a query with bound
// parameters, so no name or word ever becomes SQL text: quotes, %, _, *, ?, # and [ are just
// characters. Text comparison ignores letter case, accented letters included.
#include "store/schema.h"

#include <QString>
#include <QVariant>

namespace store {

struct Criterion {
    enum class Op { Equals, Contains, Any };

    QString field; // a field of schema.h, matched without regard to letter case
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
    // The drink number equal to index: a drink or its lines by number.
    static Criterion drink_number(int index) { return equals(kIndexField, index); }
};

} // namespace store
