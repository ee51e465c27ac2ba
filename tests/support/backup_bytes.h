#pragma once
// Whether a copy the program made of a drink file keeps every byte of it but the header's
// bookkeeping, which the copy's own writing updates: the change counter and page count (24 to
// 31), the schema cookie (40 to 43) and the version those are valid for (92 to 99).
#include <QByteArray>

namespace testing_support {

inline bool same_but_bookkeeping(const QByteArray& original, const QByteArray& copy) {
    // The copy holds the database's pages: not a partial page after them, nor pages past the
    // count in the header.
    if (copy.size() < 100 || copy.size() > original.size())
        return false;
    for (qsizetype i = 0; i < copy.size(); ++i) {
        const bool bookkeeping = (i >= 24 && i < 32) || (i >= 40 && i < 44) || (i >= 92 && i < 100);
        if (original[i] != copy[i] && !bookkeeping)
            return false;
    }
    return true;
}

} // namespace testing_support
