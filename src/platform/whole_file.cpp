/*
 * Replaces a file by writing a new one beside it and renaming that over it, and reads files from
 * outside up to a bound. The writer works in a fixed order: the constructor follows links and
 * opens the part file, write() adds bytes, commit() checks and renames. Its steps share one stored
 * problem; a failure before the rename removes the part file, and later writes and commits then do
 * nothing but report it. The reader looks at the kind of file both before and after opening it.
 */
#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// As the kernel allows before it gives up with ELOOP.
constexpr int kMostLinks = 40;

// "/tmp/a" gives "/tmp"; "/a", and a path with no slash at all, give "/".
QByteArray folder_of(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// When exists is false, path is still the place where the new file is to go, and mode means
// nothing.
struct Target {
    QByteArray path; // links followed
    bool exists = false;
    mode_t mode = 0;
};

// Follows links to the file that would be replaced. Sets `kind` (and errno) when that is no
// regular file or cannot be found out.
Target resolve(const QString& path, FileProblem::Kind& kind, int& error_number) {
    // Made absolute, so that folder_of() has a slash to find and a later change of the working
    // directory does not move the target.
    Target target{QFile::encodeName(QFileInfo(path).absoluteFilePath())};
    // Looks 41 times: up to 40 links are followed, and the last look must find something other
    // than a link. A ring of links ends in ELOOP below.
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat st {};
        if (::lstat(target.path.constData(), &st) != 0) {
            // Nothing there is no problem for a writer. After a link that points to nothing, path
            // is already the link's destination, so the file is made there and the link stays.
            if (errno == ENOENT)
                return target;
            kind = FileProblem::Kind::System;
            error_number = errno;
            return target;
        }
        if (S_ISLNK(st.st_mode)) {
            // readlink() does not tell when it cuts the text, so the buffer has one byte to spare
            // and a full one counts as too long, as when the link changed since lstat().
            QByteArray link(qsizetype(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
            const ssize_t n = ::readlink(target.path.constData(), link.data(), size_t(link.size()));
            if (n < 0 || n >= link.size()) {
                kind = FileProblem::Kind::System;
                error_number = n < 0 ? errno : ENAMETOOLONG;
                return target;
            }
            link.truncate(n);
            // A relative link counts from its own folder: /home/a/x pointing to b/y becomes
            // /home/a/b/y.
            target.path = link.startsWith('/') ? link : folder_of(target.path) + '/' + link;
            continue;
        }
        if (S_ISDIR(st.st_mode))
            kind = FileProblem::Kind::Folder;
        else if (!S_ISREG(st.st_mode))
            kind = FileProblem::Kind::NotRegular;
        target.exists = true;
        target.mode = st.st_mode & 07777;
        return target;
    }
    kind = FileProblem::Kind::System;
    error_number = ELOOP;
    return target;
}

// write() may take less than it is given: if 4096 of 10000 bytes are taken, the loop goes on with
// the other 5904. On false, part of the data may already be in the file.
bool write_fully(int fd, const char* data, qsizetype size, int& error_number) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A regular file that takes nothing without saying why is out of room.
            error_number = n < 0 ? errno : ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Returns 0 or an errno value. The rename is a change to the folder, so syncing the file alone
// does not make it last.
int sync_folder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error_number = 0;
    // Some file systems cannot sync a folder at all (EINVAL); the file itself is synced.
    if (::fsync(fd) != 0 && errno != EINVAL)
        error_number = errno;
    ::close(fd);
    return error_number;
}

} // namespace

bool FileProblem::disk_full() const {
    return kind == Kind::System && (error_number == ENOSPC || error_number == EDQUOT);
}

// A constructor returns nothing, so a failure here is kept in problem_ for write() and commit() to
// report.
WholeFileWriter::WholeFileWriter(const QString& path) : path_(path) {
    FileProblem::Kind kind = FileProblem::Kind::None;
    int error_number = 0;
    const Target target = resolve(path, kind, error_number);
    if (kind != FileProblem::Kind::None) {
        fail(kind, error_number);
        return;
    }
    target_ = target.path;
    // Made anew and ours alone until it is complete; the target's permissions carry over.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        // For example "/tmp/a.00001f3c.part". It lies in the target's own folder because rename()
        // cannot move a file to another file system.
        part_ =
            target_ + '.' +
            QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, '0') +
            ".part";
        fd_ = ::open(part_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try with a new number.
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        // Cleared before fail(), whose drop() would otherwise unlink a file that this writer did
        // not make.
        part_.clear();
        fail(FileProblem::Kind::System, errno);
        return;
    }
    // The umask narrows the mode given to open() but not the one given to fchmod(), so an existing
    // target's bits carry over exactly.
    if (target.exists && ::fchmod(fd_, target.mode) != 0)
        fail(FileProblem::Kind::System, errno);
}

WholeFileWriter::~WholeFileWriter() {
    drop();
}

// Callers pass errno by value, so the close() and unlink() in drop() cannot change what is
// reported.
void WholeFileWriter::fail(FileProblem::Kind kind, int error_number) {
    problem_ = FileProblem{kind, path_, error_number, 0};
    drop();
}

// Can be called repeatedly: it resets both members, and after a successful commit() it finds
// nothing to close or remove.
void WholeFileWriter::drop() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!part_.isEmpty())
        ::unlink(part_.constData());
    part_.clear();
}

bool WholeFileWriter::write(const char* data, qsizetype size) {
    if (!problem_.ok() || fd_ < 0)
        return false;
    int error_number = 0;
    if (!write_fully(fd_, data, size, error_number)) {
        fail(FileProblem::Kind::System, error_number);
        return false;
    }
    written_ += size;
    return true;
}

FileProblem WholeFileWriter::commit() {
    if (!problem_.ok())
        return problem_;
    // Reached by a second commit() after a successful one, as no file is open any more.
    if (fd_ < 0) {
        fail(FileProblem::Kind::System, EBADF);
        return problem_;
    }
    if (::fsync(fd_) != 0) {
        fail(FileProblem::Kind::System, errno);
        return problem_;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        fail(FileProblem::Kind::System, errno);
        return problem_;
    }
    if (st.st_size != written_) {
        fail(FileProblem::Kind::ShortWrite);
        return problem_;
    }
    // Given up before close(), so that drop() does not close the same number twice if close()
    // fails. part_ stays set, so the file is still removed.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        fail(FileProblem::Kind::System, errno);
        return problem_;
    }
    if (::rename(part_.constData(), target_.constData()) != 0) {
        fail(FileProblem::Kind::System, errno);
        return problem_;
    }
    part_.clear();
    // The new file is in place; a folder that cannot be synced may lose the rename in a crash,
    // which the user is told.
    if (const int error_number = sync_folder(folder_of(target_)))
        problem_ = FileProblem{FileProblem::Kind::System, path_, error_number, 0};
    return problem_;
}

// An earlier failure is kept as the reason; otherwise ECANCELED makes later writes and commits
// refuse.
void WholeFileWriter::cancel() {
    drop();
    if (problem_.ok())
        problem_ = FileProblem{FileProblem::Kind::System, path_, ECANCELED, 0};
}

FileProblem write_file_whole(const QString& path, const QByteArray& bytes) {
    WholeFileWriter writer(path);
    // The result can be ignored: commit() returns the stored problem and renames nothing after a
    // failed write.
    writer.write(bytes);
    return writer.commit();
}

FileRead read_outside_file(const QString& path, qint64 bound) {
    FileRead read;
    read.problem.path = path;
    // Leaves path and size alone, so a caller can set size before refusing.
    const auto refuse = [&read](FileProblem::Kind kind, int error_number = 0) {
        read.bytes.clear();
        read.problem.kind = kind;
        read.problem.error_number = error_number;
        return read;
    };
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // Looked at before it is opened: opening a device can have effects of its own.
    if (::stat(name.constData(), &st) != 0)
        return refuse(errno == ENOENT ? FileProblem::Kind::Missing : FileProblem::Kind::System,
                      errno);
    if (S_ISDIR(st.st_mode))
        return refuse(FileProblem::Kind::Folder);
    if (!S_ISREG(st.st_mode))
        return refuse(FileProblem::Kind::NotRegular);
    // Non-blocking, so that a pipe put there since is not waited on; looked at again once open.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refuse(errno == ENOENT ? FileProblem::Kind::Missing : FileProblem::Kind::System,
                      errno);
    // errno is read as an argument, before close() can change it.
    const auto close_and = [fd, &refuse](FileProblem::Kind kind, int error_number = 0) {
        ::close(fd);
        return refuse(kind, error_number);
    };
    if (::fstat(fd, &st) != 0)
        return close_and(FileProblem::Kind::System, errno);
    if (S_ISDIR(st.st_mode))
        return close_and(FileProblem::Kind::Folder);
    if (!S_ISREG(st.st_mode))
        return close_and(FileProblem::Kind::NotRegular);
    if (st.st_size > bound) {
        read.problem.size = st.st_size;
        return close_and(FileProblem::Kind::TooLarge);
    }
    // One byte past the bound: a file that grew since it was looked at is still caught.
    read.bytes.resize(qsizetype(st.st_size) + 1 > bound ? qsizetype(bound) + 1
                                                        : qsizetype(st.st_size) + 1);
    qsizetype done = 0;
    for (;;) {
        // With a bound of 10000 and a file first seen at 100 bytes, the buffer starts at 101 and,
        // if the file grew, becomes 4298, then at most 10001. Filling that last byte proves the
        // file too long.
        if (done == read.bytes.size()) {
            if (done > bound)
                break;
            read.bytes.resize(qsizetype(qMin<qint64>(bound + 1, qint64(done) * 2 + 4096)));
        }
        const ssize_t n = ::read(fd, read.bytes.data() + done, size_t(read.bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return close_and(FileProblem::Kind::System, errno);
        if (n == 0)
            break;
        done += n;
    }
    ::close(fd);
    // The size told here is what was read, one past the bound; the file itself may be longer.
    if (done > bound) {
        read.problem.size = done;
        return refuse(FileProblem::Kind::TooLarge);
    }
    read.bytes.truncate(done);
    return read;
}

void ignore_file_size_signal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace platform
