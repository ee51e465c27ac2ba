#include "store/text_matching.h"

#include "store/sqlite_handle.h"
#include "store/store_error.h"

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

// The word of a search, prepared once for all the rows it is matched against.
struct FoldedWord {
    std::string word;   // as given
    bool ascii = false; // then lower and upper hold it in each case, byte for byte
    std::string lower;
    std::string upper;
    QString wide; // for texts outside ASCII
};

FoldedWord fold_word(const unsigned char* word, int word_bytes) {
    FoldedWord folded;
    folded.word.assign(reinterpret_cast<const char*>(word), std::size_t(word_bytes));
    folded.wide = QString::fromStdString(folded.word);
    // An ASCII letter has its two cases within ASCII, so a text byte matches a letter of the
    // word when it is either; the text itself is never folded.
    if (is_ascii(word, word_bytes)) {
        folded.lower = folded.wide.toLower().toStdString();
        folded.upper = folded.wide.toUpper().toStdString();
        folded.ascii = folded.lower.size() == folded.upper.size();
    }
    return folded;
}

enum class Found { Yes, No, NotAscii };

// Looks for the ASCII word, in either case letter by letter, in text, stopping at the first
// byte outside ASCII when the word is not found before it.
Found ascii_contains(const unsigned char* text, int text_bytes, const FoldedWord& word) {
    const int word_bytes = int(word.lower.size());
    if (word_bytes == 0)
        return Found::Yes;
    const auto* lower = reinterpret_cast<const unsigned char*>(word.lower.data());
    const auto* upper = reinterpret_cast<const unsigned char*>(word.upper.data());
    for (int start = 0; start < text_bytes; ++start) {
        const unsigned char c = text[start];
        if (c >= 0x80)
            return Found::NotAscii;
        if ((c != lower[0] && c != upper[0]) || start + word_bytes > text_bytes)
            continue;
        int k = 1;
        while (k < word_bytes && (text[start + k] == lower[k] || text[start + k] == upper[k]))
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
    // Most names and words are plain ASCII, which matches without leaving UTF-8; anything else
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
        const Found found = ascii_contains(text, text_bytes, *folded);
        if (found != Found::NotAscii) {
            sqlite3_result_int(context, found == Found::Yes ? 1 : 0);
            return;
        }
    }
    const QString wide_text = QString::fromUtf8(reinterpret_cast<const char*>(text), text_bytes);
    sqlite3_result_int(context, text_contains(wide_text, folded->wide) ? 1 : 0);
}

int nocase_collation(void*, int left_bytes, const void* left, int right_bytes, const void* right) {
    const QStringView a(static_cast<const char16_t*>(left), left_bytes / 2);
    const QStringView b(static_cast<const char16_t*>(right), right_bytes / 2);
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace

bool text_contains(QStringView text, QStringView word) {
    return text.contains(word, Qt::CaseInsensitive);
}

QString fold_case(QStringView text) {
    return text.toString().toCaseFolded();
}

void register_text_matching(const QSqlDatabase& db) {
    sqlite3* handle = sqlite_handle(db);
    if (!handle)
        throw StoreError(StoreError::Kind::NotSqlite);
    const int function = sqlite3_create_function_v2(
        handle, kContainsFunction, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
        nullptr, contains_function, nullptr, nullptr, nullptr);
    const int collation = sqlite3_create_collation_v2(handle, kNoCaseCollation, SQLITE_UTF16,
                                                      nullptr, nocase_collation, nullptr);
    if (function != SQLITE_OK || collation != SQLITE_OK)
        throw StoreError(StoreError::Kind::CannotCompareText,
                         {.engine_text = QString::fromUtf8(sqlite3_errmsg(handle))});
}

} // namespace store
