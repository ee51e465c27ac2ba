#pragma once
// The copy of the drink file as it was before a run first changed it: made with SQLite's online
// backup into a new file beside the old copy, then moved over it, so that a failed copy never
// costs the one from before.
#include <QSqlDatabase>
#include <QString>

namespace store {

// "TPW77.ROL" keeps its copy as "TPW77.ROL.bak" in the same folder.
inline const QString kBackupSuffix = QStringLiteral(".bak");

// Copies the open database, page for page, to target (replacing it) with the permissions of
// source_path. When the copy cannot be made, throws StoreError of kind BackupFailed with the
// reason as its cause; target is then as it was.
void backup_database(const QSqlDatabase& db, const QString& source_path, const QString& target);

} // namespace store
