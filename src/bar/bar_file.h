#pragma once
// The user's bar on disk: $XDG_CONFIG_HOME/pourbook/bar.json (by default
// ~/.config/pourbook/bar.json), a UTF-8 JSON object whose "on_hand" array holds the names of
// the bottles on hand:
//   {"on_hand": ["Gin", "Lime juice", "Soda water"]}
// Written whole and atomically; the drink file is never touched.
#include <QString>
#include <QStringList>

namespace bar {

// A bar holds a few hundred names at most; a larger file is not one of ours.
inline constexpr qint64 kMaxBarFileBytes = 1024 * 1024;

QString bar_file_path();

struct BarFileRead {
    enum class Status { Missing, Read, Damaged } status = Status::Missing;
    QStringList names; // as stored
    QString problem;   // why a damaged file could not be used
    QString kept_as;   // where the damaged file is now; empty when it could not be moved
};

// Reads the bar. A damaged or unreadable file is moved aside under a name of its own, so that
// nothing in it is lost and the next save does not overwrite it.
BarFileRead read_bar_file(const QString& path);

// Writes the names atomically (the old file stays whole until the new one is complete), making
// the folder when it is missing. False, with the reason in *error, when that fails.
bool write_bar_file(const QString& path, const QStringList& names, QString* error);

// The user's own ingredient knowledge, beside the bar: $XDG_CONFIG_HOME/pourbook/
// bar-knowledge.txt, in the form of the bundled data/ingredients.txt ("Counts as..." writes
// its lines there). The bundled file is read by the same function and never written.
QString bar_knowledge_path();
inline constexpr qint64 kMaxKnowledgeFileBytes = 4 * 1024 * 1024;
struct KnowledgeFileRead {
    bool found = false; // false with no problem: there is no such file
    QString text;
    QString problem;
};
KnowledgeFileRead read_knowledge_file(const QString& path);
// Writes the lines whole and atomically, as the bar is written.
bool write_knowledge_file(const QString& path, const QStringList& lines, QString* error);

} // namespace bar
