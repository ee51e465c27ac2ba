#pragma once
// Text in the characters a user sees, as the program's boxes count them: a letter with its
// combining marks, a surrogate pair, a flag or an emoji sequence is one character, and a line
// break (stored as CR LF) takes two. The boxes' limits and the import's cutting share it.
#include <QString>
#include <QStringView>
#include <vector>

namespace platform {

class Characters {
public:
    explicit Characters(const QString& text);
    explicit Characters(QString&&) = delete; // it keeps a view of the text

    qsizetype count() const { return qsizetype(starts_.size()) - 1; }
    // Where character i starts; i == count() is the end of the text.
    qsizetype start(qsizetype i) const { return starts_[std::size_t(i)]; }
    QStringView at(qsizetype i) const {
        return QStringView(text_).mid(start(i), start(i + 1) - start(i));
    }
    int stored(qsizetype i) const;
    int stored(qsizetype from, qsizetype to) const;

private:
    const QString& text_;
    std::vector<qsizetype> starts_;
};

// The text's length in those characters.
int character_count(const QString& text);

// The longest start of the text that holds at most `limit` characters, cut after a whole word
// where there is one (a single word longer than the limit is cut between characters), without
// the blanks and the opening marks left at the cut. *cut tells whether anything was lost.
QString cut_to_fit(const QString& text, int limit, bool* cut = nullptr);

} // namespace platform
