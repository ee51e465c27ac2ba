#include "store/text_matching.h"

#include "store/store_error.h"

#include <QSqlDriver>
#include <QStringView>
#include <QVariant>
#include <sqlite3.h>

namespace store {

namespace {

// The text of an argument in UTF-16, valid until the function returns; empty for NULL.
QStringView utf16_argument(sqlite3_value* value) {
    const void* data = sqlite3_value_text16(value);
    if (!data)
        return {};
    const int bytes = sqlite3_value_bytes16(value);
    return QStringView(static_cast<const char16_t*>(data), bytes / 2);
}

void contains_function(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL ||
        sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    const QStringView text = utf16_argument(argv[0]);
    const QStringView word = utf16_argument(argv[1]);
    sqlite3_result_int(context, text.contains(word, Qt::CaseInsensitive) ? 1 : 0);
}

int nocase_collation(void*, int left_bytes, const void* left, int right_bytes, const void* right) {
    const QStringView a(static_cast<const char16_t*>(left), left_bytes / 2);
    const QStringView b(static_cast<const char16_t*>(right), right_bytes / 2);
    return a.compare(b, Qt::CaseInsensitive);
}

sqlite3* handle_of(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

void register_text_matching(const QSqlDatabase& db) {
    sqlite3* handle = handle_of(db);
    if (!handle)
        throw StoreError(QStringLiteral("The drink database is not an SQLite connection."));
    const int function = sqlite3_create_function_v2(
        handle, kContainsFunction, 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
        nullptr, contains_function, nullptr, nullptr, nullptr);
    const int collation = sqlite3_create_collation_v2(handle, kNoCaseCollation, SQLITE_UTF16,
                                                      nullptr, nocase_collation, nullptr);
    if (function != SQLITE_OK || collation != SQLITE_OK)
        throw StoreError(QStringLiteral("The drink database cannot compare text: %1")
                             .arg(QString::fromUtf8(sqlite3_errmsg(handle))));
}

} // namespace store
