/*
 * Turns folder texts and the names of shipped files into paths of this desktop by working on the
 * text; only the bundled database is looked for on disk, and no folder is created.
 */
#include "platform/paths.h"

#include "platform/app_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString native_folder(const QString& folder_text) {
    if (folder_text.isEmpty())
        return QString();

    QString folder = folder_text;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Added before the comparison below, so "c:\pourbook" becomes "c:/pourbook/" and matches with
    // or without its final backslash.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    if (folder.compare(QLatin1String("C:/POURBOOK/"), Qt::CaseInsensitive) == 0) {
        // GenericDataLocation follows $XDG_DATA_HOME, falling back to ~/.local/share.
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QLatin1String("/pourbook/");
    }
    return folder;
}

QString program_data_path(const QString& name) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QLatin1String(app_info::kDataFromProgram) + QLatin1Char('/') + name);
}

QString pristine_database_path() {
    const QString path = program_data_path(QStringLiteral("TPW77.ROL"));
    // A folder of that name counts as missing too.
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace platform
