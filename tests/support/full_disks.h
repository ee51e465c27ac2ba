#pragma once
// Places where a write fails as it does for a user: a file system with no room left (a small
// tmpfs, mounted where the test may mount), a file-size limit (ulimit -f), and special files
// standing where a file is written or read (a FIFO, a copy of /dev/full made with mknod).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace testing_support {

// While alive, no file of this process may grow past `bytes`. SIGXFSZ is ignored meanwhile, as
// the program does from its start, so such a write fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

// A tmpfs of a few pages at path(), in a mount namespace of this thread's own, so nothing of it
// outlives the test even when the test dies. fill() takes every byte that is left. Where the
// test may not mount (not root, no namespaces), ok() is false and the test skips.
class SmallFileSystem {
public:
    explicit SmallFileSystem(int kilobytes = 64) {
        if (!folder_.isValid())
            return;
        if (::unshare(CLONE_NEWNS) != 0)
            return;
        // Private from here down, so the mount is seen by no other process.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
                           options.constData()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool ok() const { return mounted_; }
    QString path() const { return folder_.path(); }
    QString file(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    // Writes a filler file until the file system takes no more.
    bool fill() {
        QFile filler(file(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        return filler.size() > 0;
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

// A character device like /dev/full (1, 7) at `path`; false where this user may not make one.
inline bool make_full_device(const QString& path) {
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, ::makedev(1, 7)) == 0;
}

inline bool make_fifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Bytes of a given length, for payloads below and above a buffer's size.
inline QByteArray payload(qsizetype size) {
    QByteArray bytes(size, 'p');
    for (qsizetype i = 0; i < size; i += 64)
        bytes[i] = '\n';
    return bytes;
}

// Every entry of a folder, hidden and special ones too: what a failed write must leave as it was.
inline QStringList everything_in(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace testing_support
