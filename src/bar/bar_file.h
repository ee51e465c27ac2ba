#pragma once
// The user's bar on disk: $XDG_CONFIG_HOME/pourbook/bar.json (by default
// ~/.config/pourbook/bar.json), a UTF-8 JSON object whose "on_hand" array holds the names of
// the bottles on hand:
//   {"on_hand": ["Gin", "Lime juice", "Soda water"]}
// Written whole and atomically; the drink file is never touched.
#include "platform/whole_file.h"

#include <QString>
#include <QStringList>

namespace bar {

// A bar holds a few hundred names at most; a larger file is not one of ours.
inline constexpr qint64 kMaxBarFileBytes = qint64{1024} * 1024;

QString bar_file_path();

struct BarFileRead {
    // Refused: a folder, a device or a pipe stands at the bar's place; it is left as it is.
    enum class Status { Missing, Read, Damaged, Refused } status = Status::Missing;
    QStringList names;                  // as stored
    QString problem;                    // why a damaged or refused file could not be used
    QString kept_as;                    // where the damaged file is now; empty when not moved
    platform::FileProblem file_problem; // for a refused file
};

// Reads the bar, only from a regular file and only up to kMaxBarFileBytes. A damaged or
// unreadable file is moved aside under a name of its own, so that nothing in it is lost and the
// next save does not overwrite it; anything but a file is refused and left where it is.
BarFileRead read_bar_file(const QString& path);

// Writes the names whole (platform::write_file_whole: the old file stays as it was until the new
// one is on disk), making the folder when it is missing. Says what failed.
platform::FileProblem write_bar_file(const QString& path, const QStringList& names);

// The user's own ingredient knowledge, beside the bar: $XDG_CONFIG_HOME/pourbook/
// bar-knowledge.txt, in the form of the bundled data/ingredients.txt ("Counts as..." writes
// its lines there). The bundled file is read by the same function and never written.
QString bar_knowledge_path();
inline constexpr qint64 kMaxKnowledgeFileBytes = qint64(4) * 1024 * 1024;
struct KnowledgeFileRead {
    bool found = false; // false with no problem: there is no such file
    QString text;
    platform::FileProblem problem; // why it could not be read
};
// Only a regular file, only up to kMaxKnowledgeFileBytes.
KnowledgeFileRead read_knowledge_file(const QString& path);
// Writes the lines whole, as the bar is written, making the folder when it is missing.
platform::FileProblem write_knowledge_file(const QString& path, const QStringList& lines);

} // namespace bar
