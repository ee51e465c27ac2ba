#include "store/text_matching.h"

#include "store/sqlite_handle.h"
#include "store/store_error.h"

#include <QString>
#include <QStringView>
#include <QVariant>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace store {

namespace {

// Every byte below 0x80, eight at a time.
bool is_ascii(const unsigned char* text, int bytes) {
    int i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t block;
        std::memcpy(&block, text + i, sizeof block);
        if (block & 0x8080808080808080u)
            return false;
    }
    for (; i < bytes; ++i) {
        if (text[i] >= 0x80)
            return false;
    }
    return true;
}

// Each byte with A to Z made lower case; every other byte, UTF-8's lead and continuation bytes
// among them, stands for itself.
constexpr std::array<unsigned char, 256> kLowerAscii = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[std::size_t(c)] = (c >= 'A' && c <= 'Z') ? (unsigned char)(c + 32) : (unsigned char)c;
    return table;
}();

// The word of a search, prepared once for all the rows it is matched against.
struct FoldedWord {
    bool ascii = false; // then lower holds it, A to Z made lower case
    std::string lower;
    QString wide; // for texts outside ASCII
};

FoldedWord fold_word(const unsigned char* word, int word_bytes) {
    FoldedWord folded;
    const char* bytes = reinterpret_cast<const char*>(word);
    folded.wide = QString::fromUtf8(bytes, word_bytes);
    folded.ascii = is_ascii(word, word_bytes);
    if (folded.ascii) {
        folded.lower.assign(bytes, std::size_t(word_bytes));
        for (char& c : folded.lower)
            c = char(kLowerAscii[(unsigned char)c]);
    }
    return folded;
}

// Whether the ASCII word stands in text, each letter in either case. A match is made of ASCII
// bytes only, which are whole characters folded as Qt folds them; so a match found is a match
// whatever else the text holds.
bool ascii_contains(const unsigned char* text, int text_bytes, const std::string& lower) {
    const int word_bytes = int(lower.size());
    const auto* word = reinterpret_cast<const unsigned char*>(lower.data());
    const unsigned char first = word[0];
    for (int start = 0; start + word_bytes <= text_bytes; ++start) {
        if (kLowerAscii[text[start]] != first)
            continue;
        int k = 1;
        while (k < word_bytes && kLowerAscii[text[start + k]] == word[k])
            ++k;
        if (k == word_bytes)
            return true;
    }
    return false;
}

void delete_folded_word(void* data) {
    delete static_cast<FoldedWord*>(data);
}

void contains_function(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // A null text or word (no text at all) matches nothing.
    const unsigned char* text = argc == 2 ? sqlite3_value_text(argv[0]) : nullptr;
    if (!text) {
        sqlite3_result_int(context, 0);
        return;
    }
    const int text_bytes = sqlite3_value_bytes(argv[0]);
    // The word is the same for every row of a search, so its folded form is kept with the
    // statement. SQLite hands it back only while the word stays the same (a bound word is a
    // constant of the statement's run), so it is not compared again at every row.
    const auto* folded = static_cast<const FoldedWord*>(sqlite3_get_auxdata(context, 1));
    std::unique_ptr<FoldedWord> own;
    if (!folded) {
        const unsigned char* word = sqlite3_value_text(argv[1]);
        if (!word) {
            sqlite3_result_int(context, 0);
            return;
        }
        own = std::make_unique<FoldedWord>(fold_word(word, sqlite3_value_bytes(argv[1])));
        folded = own.get();
        // SQLite may drop its copy at any time, even at once: this call goes on with its own.
        sqlite3_set_auxdata(context, 1, new FoldedWord(*own), delete_folded_word);
    }
    // Most names and words are plain ASCII, which matches without leaving UTF-8; a text with
    // other characters that does not hold the word byte for byte goes through Qt's folding of
    // every letter (the Kelvin sign holds a "k").
    if (folded->ascii) {
        if (folded->lower.empty() || ascii_contains(text, text_bytes, folded->lower)) {
            sqlite3_result_int(context, 1);
            return;
        }
        if (is_ascii(text, text_bytes)) {
            sqlite3_result_int(context, 0);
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
