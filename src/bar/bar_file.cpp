#include "bar/bar_file.h"

#include "wording/file_messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <cerrno>

namespace bar {

namespace {

const QString kOnHand = QStringLiteral("on_hand");

// The names, or why the bytes are not a bar.
bool parse(const QByteArray& bytes, QStringList& names, QString& problem) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser's own words ("illegal value") tell a person nothing.
        problem = QCoreApplication::translate("BarFile", "it is not a bar file");
        return false;
    }
    const QJsonValue list = document.object().value(kOnHand);
    if (!document.isObject() || !list.isArray()) {
        problem = QCoreApplication::translate("BarFile", "it holds no list of bottles on hand");
        return false;
    }
    for (const QJsonValue name : list.toArray()) {
        if (!name.isString()) {
            problem = QCoreApplication::translate(
                "BarFile", "its list of bottles holds something other than names");
            return false;
        }
        names.append(name.toString());
    }
    return true;
}

// A file of the program's own in the user's configuration folder.
QString config_path(const QString& name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pourbook/") + name;
}

// A name beside the file that nothing uses yet.
QString aside_path(const QString& path) {
    QString aside = path + QStringLiteral(".damaged");
    // exists() follows links and is false for a dangling one, hence the second test. With
    // bar.json.damaged taken, bar.json.damaged-2 is tried next.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".damaged-%1").arg(n);
    return aside;
}

} // namespace

QString bar_file_path() {
    return config_path(QStringLiteral("bar.json"));
}

BarFileRead read_bar_file(const QString& path) {
    BarFileRead read;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return read;
    const platform::FileRead file = platform::read_outside_file(path, kMaxBarFileBytes);
    using Kind = platform::FileProblem::Kind;
    if (file.problem.kind == Kind::Folder || file.problem.kind == Kind::NotRegular) {
        // Not a file this program wrote: it stays where it is, untouched.
        read.status = BarFileRead::Status::Refused;
        read.file_problem = file.problem;
        read.problem = wording::FileMessages::reason(file.problem);
        return read;
    }
    if (!file.problem.ok())
        read.problem = wording::FileMessages::reason(file.problem);
    else if (parse(file.bytes, read.names, read.problem))
        read.status = BarFileRead::Status::Read;
    if (read.status == BarFileRead::Status::Read)
        return read;
    read.status = BarFileRead::Status::Damaged;
    read.names.clear();
    const QString aside = aside_path(path);
    if (QFile::rename(path, aside))
        read.kept_as = aside;
    return read;
}

platform::FileProblem write_bar_file(const QString& path, const QStringList& names) {
    // A folder that cannot be made shows as the file's own failure to be made.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QJsonObject object;
    object.insert(kOnHand, QJsonArray::fromStringList(names));
    return platform::write_file_whole(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString bar_knowledge_path() {
    return config_path(QStringLiteral("bar-knowledge.txt"));
}

KnowledgeFileRead read_knowledge_file(const QString& path) {
    KnowledgeFileRead read;
    const platform::FileRead file = platform::read_outside_file(path, kMaxKnowledgeFileBytes);
    read.problem = file.problem;
    // A file where the folder should be means there is no such file, as for the bar itself.
    if (file.problem.kind == platform::FileProblem::Kind::Missing ||
        (file.problem.kind == platform::FileProblem::Kind::System &&
         file.problem.error_number == ENOTDIR))
        read.problem = {};
    else if (file.problem.ok())
        read.text = QString::fromUtf8(file.bytes);
    read.found = file.problem.ok();
    return read;
}

platform::FileProblem write_knowledge_file(const QString& path, const QStringList& lines) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    return platform::write_file_whole(path, bytes);
}

} // namespace bar
