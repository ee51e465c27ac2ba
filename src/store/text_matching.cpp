#include "store/text_matching.h"

#include "store/store_error.h"

#include <QSqlDriver>
#include <QStringView>
#include <QVariant>
#include <sqlite3.h>

namespace store {

namespace {

bool is_ascii(const unsigned char* text, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        if (text[i] >= 0x80)
            return false;
    }
    return true;
}

unsigned char fold_ascii(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

bool ascii_contains(const unsigned char* text, int text_bytes, const unsigned char* word,
                    int word_bytes) {
    for (int start = 0; start + word_bytes <= text_bytes; ++start) {
        int k = 0;
        while (k < word_bytes && fold_ascii(text[start + k]) == fold_ascii(word[k]))
            ++k;
        if (k == word_bytes)
            return true;
    }
    return false;
}

void contains_function(sqlite3_context* context, int argc, sqlite3_value** argv) {
    if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL ||
        sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(context, 0);
        return;
    }
    const unsigned char* text = sqlite3_value_text(argv[0]);
    const int text_bytes = sqlite3_value_bytes(argv[0]);
    const unsigned char* word = sqlite3_value_text(argv[1]);
    const int word_bytes = sqlite3_value_bytes(argv[1]);
    if (!text || !word) {
        sqlite3_result_int(context, 0);
        return;
    }
    // Most names and words are plain ASCII, which folds without leaving UTF-8; anything else
    // goes through Qt's folding of every letter.
    bool found = false;
    if (is_ascii(text, text_bytes) && is_ascii(word, word_bytes)) {
        found = ascii_contains(text, text_bytes, word, word_bytes);
    } else {
        const QString wide_text =
            QString::fromUtf8(reinterpret_cast<const char*>(text), text_bytes);
        const QString wide_word =
            QString::fromUtf8(reinterpret_cast<const char*>(word), word_bytes);
        found = wide_text.contains(wide_word, Qt::CaseInsensitive);
    }
    sqlite3_result_int(context, found ? 1 : 0);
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
        handle, kContainsFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
        nullptr, contains_function, nullptr, nullptr, nullptr);
    const int collation = sqlite3_create_collation_v2(handle, kNoCaseCollation, SQLITE_UTF16,
                                                      nullptr, nocase_collation, nullptr);
    if (function != SQLITE_OK || collation != SQLITE_OK)
        throw StoreError(QStringLiteral("The drink database cannot compare text: %1")
                             .arg(QString::fromUtf8(sqlite3_errmsg(handle))));
}

} // namespace store
