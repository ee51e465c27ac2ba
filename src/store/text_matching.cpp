#include "store/text_matching.h"

#include "store/store_error.h"

#include <QSqlDriver>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <sqlite3.h>
#include <string>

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

// The word of a search, prepared once for all the rows it is matched against.
struct FoldedWord {
    std::string word;   // as given
    bool ascii = false; // then bytes holds it with its letters in lower case
    std::string bytes;
    QString wide; // for texts outside ASCII
};

FoldedWord fold_word(const unsigned char* word, int word_bytes) {
    FoldedWord folded;
    folded.word.assign(reinterpret_cast<const char*>(word), std::size_t(word_bytes));
    folded.ascii = is_ascii(word, word_bytes);
    if (folded.ascii) {
        folded.bytes.reserve(std::size_t(word_bytes));
        for (int i = 0; i < word_bytes; ++i)
            folded.bytes.push_back(char(fold_ascii(word[i])));
    }
    folded.wide = QString::fromStdString(folded.word);
    return folded;
}

enum class Found { Yes, No, NotAscii };

// Looks for the folded ASCII word in text, stopping at the first byte outside ASCII when the
// word is not found before it.
Found ascii_contains(const unsigned char* text, int text_bytes, const std::string& word) {
    const int word_bytes = int(word.size());
    if (word_bytes == 0)
        return Found::Yes;
    const auto* w = reinterpret_cast<const unsigned char*>(word.data());
    const unsigned char first = w[0];
    for (int start = 0; start < text_bytes; ++start) {
        const unsigned char c = text[start];
        if (c >= 0x80)
            return Found::NotAscii;
        if (fold_ascii(c) != first || start + word_bytes > text_bytes)
            continue;
        int k = 1;
        while (k < word_bytes && fold_ascii(text[start + k]) == w[k])
            ++k;
        if (k == word_bytes)
            return Found::Yes;
    }
    return Found::No;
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
    // goes through Qt's folding of every letter. The word is the same for every row of a
    // search, so SQLite keeps its folded form between calls.
    const auto* folded = static_cast<const FoldedWord*>(sqlite3_get_auxdata(context, 1));
    if (folded && folded->word.compare(0, std::string::npos, reinterpret_cast<const char*>(word),
                                       std::size_t(word_bytes)) != 0)
        folded = nullptr;
    FoldedWord local;
    if (!folded) {
        local = fold_word(word, word_bytes);
        // SQLite may drop its copy at any time, even at once: this call uses its own.
        sqlite3_set_auxdata(context, 1, new FoldedWord(local),
                            [](void* data) { delete static_cast<FoldedWord*>(data); });
        folded = &local;
    }
    if (folded->ascii) {
        const Found found = ascii_contains(text, text_bytes, folded->bytes);
        if (found != Found::NotAscii) {
            sqlite3_result_int(context, found == Found::Yes ? 1 : 0);
            return;
        }
    }
    const QString wide_text = QString::fromUtf8(reinterpret_cast<const char*>(text), text_bytes);
    sqlite3_result_int(context, wide_text.contains(folded->wide, Qt::CaseInsensitive) ? 1 : 0);
}

int nocase_collation(void*, int left_bytes, const void* left, int right_bytes, const void* right) {
    const QStringView a(static_cast<const char16_t*>(left), left_bytes / 2);
    const QStringView b(static_cast<const char16_t*>(right), right_bytes / 2);
    return a.compare(b, Qt::CaseInsensitive);
}

// Qt's SQLite driver runs on the system's SQLite, the library linked here, so its handle is one
// this code may pass to SQLite.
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
