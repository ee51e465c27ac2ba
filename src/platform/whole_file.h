#pragma once
// Files on disk as the program needs them: every file it writes appears whole or not at all, and
// every file it reads from outside is read only when it is a regular file, and only up to a
// bound. Both report what failed as facts; wording/file_messages.h words them for the user.
#include <QByteArray>
#include <QString>

namespace platform {

struct FileProblem {
    enum class Kind {
        None,
        Missing,    // nothing is there (reading)
        Folder,     // a folder is there
        NotRegular, // a device, a pipe or a socket is there: never read, never replaced
        TooLarge,   // longer than the bound of what is read; size says how long
        System,     // a call of the system failed; error_number says why
        ShortWrite, // the file on disk is not as long as what was written to it
    };
    Kind kind = Kind::None;
    QString path;         // the file as the user named it
    int error_number = 0; // errno, for System
    qint64 size = 0;      // for TooLarge

    bool ok() const { return kind == Kind::None; }
    // No room is left: the file system is full, or the user's quota is.
    bool disk_full() const;
};

// Writes one file whole: the bytes go into a new file beside the target, every write is
// checked, the file is synced and its size compared, and only then is it renamed over the
// target and the folder synced. On any failure the new file is removed and the target keeps
// every byte it had. Only a regular file is replaced; through a link, the file the link points
// to is replaced and the link kept. A folder, a device or a pipe is refused and left as it is.
class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& path);
    // Removes the new file unless commit() succeeded.
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // False, with problem() set, once anything failed; later writes do nothing.
    bool write(const char* data, qsizetype size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Puts the file in place. On failure the target is as it was.
    FileProblem commit();
    // Drops what was written; the target is as it was.
    void cancel();

    const FileProblem& problem() const { return problem_; }

private:
    void fail(FileProblem::Kind kind, int error_number = 0);
    void drop();

    QString path_;
    QByteArray target_; // the file replaced, links followed
    QByteArray part_;   // the new file beside it
    int fd_ = -1;
    qint64 written_ = 0;
    FileProblem problem_;
};

// The bytes as the file at `path`, through WholeFileWriter.
FileProblem write_file_whole(const QString& path, const QByteArray& bytes);

struct FileRead {
    QByteArray bytes;
    FileProblem problem;
};

// Reads a file the program did not write itself: only a regular file (or one a link points
// to), at most `bound` bytes; a pipe or a device is neither opened nor waited on, and a longer
// file is refused (TooLarge), even one that grows while it is read.
FileRead read_outside_file(const QString& path, qint64 bound);

// A write past the file-size limit (ulimit -f) ends a process by SIGXFSZ unless the signal is
// ignored; ignored, the write fails with EFBIG and is told like any other. Called at start-up.
void ignore_file_size_signal();

} // namespace platform
