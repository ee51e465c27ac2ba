#pragma once
// Case-blind text comparison for the record sets' criteria. SQLite's LIKE and NOCASE fold only
// A to Z, so the store gives each connection its own contains-function and collation that fold
// every letter ("CRÈME" finds "Crème") and give no character a pattern meaning.
#include <QSqlDatabase>
#include <QString>
#include <QStringView>

namespace store {

// SQL function tapwright_contains(text, word): 1 when text holds word, ignoring letter case.
inline constexpr const char* kContainsFunction = "tapwright_contains";
// Collation for text equality that ignores letter case.
inline constexpr const char* kNoCaseCollation = "tapwright_nocase";

// Installs both on the connection; throws StoreError when the engine refuses.
void register_text_matching(const QSqlDatabase& db);

// The same rule outside SQL: whether text holds word, every letter folded.
bool text_contains(QStringView text, QStringView word);
// The text with every letter folded as text_contains folds it: texts equal but for letter case
// give the same folded text.
QString fold_case(QStringView text);

} // namespace store
