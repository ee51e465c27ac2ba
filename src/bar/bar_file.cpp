#include "bar/bar_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace bar {

namespace {

const QString kOnHand = QStringLiteral("on_hand");

QString tr(const char* text) {
    return QCoreApplication::translate("bar::BarFile", text);
}

// The names, or why the bytes are not a bar.
bool parse(const QByteArray& bytes, QStringList& names, QString& problem) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser's own words ("illegal value") tell a person nothing.
        problem = tr("it is not a bar file");
        return false;
    }
    const QJsonValue list = document.object().value(kOnHand);
    if (!document.isObject() || !list.isArray()) {
        problem = QStringLiteral("it holds no list of bottles on hand");
        return false;
    }
    for (const QJsonValue& name : list.toArray()) {
        if (!name.isString()) {
            problem = QStringLiteral("its list of bottles holds something other than names");
            return false;
        }
        names.append(name.toString());
    }
    return true;
}

// A name beside the file that nothing uses yet.
QString aside_path(const QString& path) {
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".damaged-%1").arg(n);
    return aside;
}

} // namespace

QString bar_file_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pourbook/bar.json");
}

BarFileRead read_bar_file(const QString& path) {
    BarFileRead read;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return read;
    QFile file(path);
    if (info.isDir()) {
        read.problem = QStringLiteral("it is a folder");
    } else if (info.size() > kMaxBarFileBytes) {
        read.problem =
            QStringLiteral("it is %1 bytes long, far more than a bar needs").arg(info.size());
    } else if (!file.open(QIODevice::ReadOnly)) {
        read.problem = file.errorString();
    } else {
        // Read one byte past the limit: a file that grew since it was looked at is still caught.
        const QByteArray bytes = file.read(kMaxBarFileBytes + 1);
        if (file.error() != QFileDevice::NoError)
            read.problem = file.errorString();
        else if (bytes.size() > kMaxBarFileBytes)
            read.problem = QStringLiteral("it is far longer than a bar needs");
        else if (parse(bytes, read.names, read.problem))
            read.status = BarFileRead::Status::Read;
        file.close();
    }
    if (read.status == BarFileRead::Status::Read)
        return read;
    read.status = BarFileRead::Status::Damaged;
    read.names.clear();
    const QString aside = aside_path(path);
    if (QFile::rename(path, aside))
        read.kept_as = aside;
    return read;
}

namespace {

// The bytes, written whole and atomically, the folder made when it is missing.
bool write_whole(const QString& path, const QByteArray& bytes, QString* error) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("the folder %1 cannot be made")
                         .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool write_bar_file(const QString& path, const QStringList& names, QString* error) {
    QJsonObject object;
    object.insert(kOnHand, QJsonArray::fromStringList(names));
    return write_whole(path, QJsonDocument(object).toJson(QJsonDocument::Indented), error);
}

QString bar_knowledge_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pourbook/bar-knowledge.txt");
}

KnowledgeFileRead read_knowledge_file(const QString& path) {
    KnowledgeFileRead read;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return read;
    QFile file(path);
    if (!info.isFile()) {
        read.problem = tr("it is not a file");
    } else if (!file.open(QIODevice::ReadOnly)) {
        read.problem = file.errorString();
    } else {
        const QByteArray bytes = file.read(kMaxKnowledgeFileBytes + 1);
        if (file.error() != QFileDevice::NoError) {
            read.problem = file.errorString();
        } else if (bytes.size() > kMaxKnowledgeFileBytes) {
            read.problem = tr("it is far longer than a list of ingredients needs");
        } else {
            read.text = QString::fromUtf8(bytes);
            read.found = true;
        }
    }
    return read;
}

bool write_knowledge_file(const QString& path, const QStringList& lines, QString* error) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    return write_whole(path, bytes, error);
}

} // namespace bar
