// A search word of any characters against names made around it, through the record set's
// criteria on a real SQLite connection with the store's own text matching:
// - a name that holds the word is found, whatever the word holds (%, _, *, ?, #, [, \, quotes);
// - the same name with every letter of the word in another case is found too, accented and
//   other scripts' letters included, and equals the word's own case variant;
// - a name changed in one character of the word is found exactly when it still holds the word
//   as plain text, so no character of the word stands for another;
// - what the engine answers for any name and word is Qt's own case-blind comparison, on the
//   fast ASCII path and off it;
// - the words of a search keep the word and show it in the count caption.
// Input: flags, the lengths of the text before the word and of the word, the position and the
// character of the change, then the text as UTF-8 (or, with the raw flag, as UTF-16 code units
// including lone surrogates, where only the engine's survival is checked).
#include "fuzz_check.h"
#include "search/search_words.h"
#include "store/record_set.h"
#include "store/store_error.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <set>

using fuzzing::shown;

namespace {

const QString kTable = QStringLiteral("Rolodex");
const QString kIndex = QStringLiteral("drink_index");
const QString kName = QStringLiteral("drink_name");

// The characters a change puts into the word: the ones with a meaning in some pattern
// language, letters in both cases, and a few beyond Latin-1.
const char16_t kChangeCharacters[] = {
    u'%',      u'_',      u'*',      u'?',      u'#',      u'[',      u']',
    u'\\',     u'"',      u'\'',     u'!',      u'^',      u'-',      u' ',
    u'a',      u'A',      u'z',      u'Z',      u'0',      u'9',      u'\u00e8',
    u'\u00c8', u'\u00df', u'\u0131', u'\u0130', u'\u017f', u'\u212a', u'\u03c3',
    u'\u03a3', u'\u03c2', u'\u0434', u'\u0414', u'\u00a0', u'\u0000',
};

QSqlDatabase* g_db = nullptr;
store::RecordSet* g_drinks = nullptr;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// What Qt reads back of text that went through SQLite: lone surrogates do not survive UTF-8.
QString through_utf8(const QString& text) {
    return QString::fromUtf8(text.toUtf8());
}

// at, moved on past the low half of a surrogate pair it would cut, and within text.
qsizetype whole_characters(const QString& text, qsizetype at) {
    at = std::min(at, text.size());
    if (at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate())
        ++at;
    return at;
}

// Each character of word put into another case that folds the same, where it has one.
QString case_variant(const QString& word, std::uint8_t pattern) {
    QString out = word;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out[i];
        const QChar other = ((pattern >> (i % 8)) & 1) ? c.toUpper() : c.toLower();
        if (other.toCaseFolded() == c.toCaseFolded())
            out[i] = other;
    }
    return out;
}

void exec(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(query.lastError().text()));
        std::abort();
    }
}

void store_names(const std::vector<QString>& names) {
    QSqlQuery query(*g_db);
    exec(query, QStringLiteral("DELETE FROM Rolodex"));
    if (!query.prepare(
            QStringLiteral("INSERT INTO Rolodex (Drink_Index, Drink_Name) VALUES (?, ?)")))
        std::abort();
    for (std::size_t i = 0; i < names.size(); ++i) {
        query.addBindValue(int(i) + 1);
        query.addBindValue(names[i]);
        if (!query.exec())
            std::abort();
    }
}

// The drinks whose name meets the criterion, as a walk of find-next calls gives them.
std::set<int> found(const store::Criterion& criterion) {
    std::set<int> drinks;
    g_drinks->find_first(criterion);
    while (!g_drinks->no_match()) {
        drinks.insert(g_drinks->field(kIndex).toInt());
        g_drinks->find_next(criterion);
    }
    return drinks;
}

bool holds(const QString& text, const QString& word) {
    return through_utf8(text).contains(through_utf8(word), Qt::CaseInsensitive);
}

bool same_text(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

void check_search_words(const QString& word, std::uint8_t flags) {
    search::SearchWords words;
    words.add(QStringLiteral("earlier"), forms::SearchMode::Ingredients);
    const auto mode =
        (flags & 2) ? forms::SearchMode::IngredientsOnHand : forms::SearchMode::DrinkNames;
    words.add(word, mode);
    words.add(word, forms::SearchMode::IngredientsOnHand);
    FUZZ_CHECK(words.words().count(word) == 1, shown(utf8(word)));
    FUZZ_CHECK(words.words().size() == ((flags & 2) && word != QLatin1String("earlier") ? 2 : 1),
               shown(utf8(word)));
    const QString text = words.Selections_Text();
    FUZZ_CHECK(text.endsWith(QStringLiteral(", ") + word), shown(utf8(word)));
    FUZZ_CHECK(search::count_caption(3, text.mid(2)).endsWith(word), shown(utf8(word)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    static QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("search-word"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open())
        std::abort();
    g_db = &db;
    QSqlQuery query(db);
    exec(query, QStringLiteral("CREATE TABLE Rolodex (Drink_Index INTEGER, Drink_Name TEXT)"));
    // Made after the connection, so gone before it at exit.
    static store::RecordSet drinks(db, kTable, QStringList{kIndex, kName});
    g_drinks = &drinks;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::Input input(data, size);
    const std::uint8_t flags = input.byte();
    const int before_length = input.byte() % 16;
    const int word_length = input.byte() % 48;
    const int change_at = input.byte();
    const QChar change =
        kChangeCharacters[input.byte() % (sizeof kChangeCharacters / sizeof kChangeCharacters[0])];
    const std::uint8_t case_pattern = input.byte();
    const std::string_view rest = input.rest();

    const bool raw = flags & 1;
    QString all;
    if (raw) {
        all = QString(reinterpret_cast<const QChar*>(rest.data()), qsizetype(rest.size() / 2));
    } else {
        all = QString::fromUtf8(rest.data(), qsizetype(rest.size()));
        // A NUL ends the text SQLite hands the function; the boxes hold none either.
        all.remove(QChar(0));
    }
    // Typed text never holds half of a surrogate pair, so no cut falls inside one.
    const qsizetype word_start = whole_characters(all, before_length);
    const qsizetype word_end = whole_characters(all, word_start + word_length);
    const QString before = all.left(word_start);
    const QString word = all.mid(word_start, word_end - word_start);
    const QString after = all.mid(word_end);

    const QString name = before + word + after;
    const QString variant_word = case_variant(word, case_pattern);
    const QString variant = before + variant_word + after;
    QString changed_word = word;
    if (!word.isEmpty() && change != QChar(0)) {
        // The change takes a whole character's place, both halves of a pair included.
        qsizetype at = change_at % word.size();
        if (word[at].isLowSurrogate() && at > 0)
            --at;
        changed_word.replace(at, word[at].isHighSurrogate() ? 2 : 1, change);
    }
    const QString changed = before + changed_word + after;
    // An unrelated name: the text without the word, which may or may not still hold it.
    const QString unrelated = before + after;

    store_names({name, variant, changed, unrelated, variant_word});
    const std::set<int> holding = found(store::Criterion::contains(kName, word));
    const std::set<int> equal = found(store::Criterion::equals(kName, word));
    // The window searches for no empty word; the properties are about words.
    if (raw || word.isEmpty())
        return 0;

    const std::string what = "word " + shown(utf8(word)) + " in " + shown(utf8(name));
    FUZZ_CHECK(holding.count(1), what);
    FUZZ_CHECK(holding.count(2), what + ", case variant " + shown(utf8(variant)));
    FUZZ_CHECK(holding.count(5), what + ", case variant " + shown(utf8(variant_word)));
    FUZZ_CHECK(holding.count(3) == std::size_t(holds(changed, word)),
               what + ", changed " + shown(utf8(changed)));
    FUZZ_CHECK(holding.count(4) == std::size_t(holds(unrelated, word)),
               what + ", unrelated " + shown(utf8(unrelated)));

    FUZZ_CHECK(equal.count(5), what + ", equal to " + shown(utf8(variant_word)));
    const QString names[] = {name, variant, changed, unrelated, variant_word};
    for (int i = 0; i < 5; ++i)
        FUZZ_CHECK(equal.count(i + 1) == std::size_t(same_text(names[i], word)),
                   what + ", equality with name " + std::to_string(i + 1));

    check_search_words(word, flags);
    return 0;
}
