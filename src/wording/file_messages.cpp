/*
 * Words a file problem in two layers: reason() gives the clause after the colon, and the other
 * functions set it into a full sentence with the path in the system's own notation. The clauses
 * therefore start in lower case and carry no full stop, which the sentence around them adds.
 */
#include "wording/file_messages.h"

#include <QDir>
#include <cerrno>
#include <cstring>

namespace wording {

QString FileMessages::reason(const platform::FileProblem& problem) {
    using Kind = platform::FileProblem::Kind;
    switch (problem.kind) {
    case Kind::None:
        return {};
    case Kind::Missing:
        return tr("it does not exist");
    case Kind::Folder:
        return tr("it is a folder, which was left as it is");
    case Kind::NotRegular:
        return tr("it is not a regular file but a device, a pipe or a socket, which was left as "
                  "it is");
    case Kind::TooLarge:
        return tr("it is %1 bytes long, far longer than such a file can be").arg(problem.size);
    case Kind::ShortWrite:
        return tr("the disk took less than was written; the earlier file was left as it was");
    case Kind::System:
        // A system failure has no wording by kind; its error number picks the text below.
        break;
    }
    switch (problem.error_number) {
    case ENOSPC:
    // A used-up disk quota reads the same as a full disk.
    case EDQUOT:
        return tr("the disk is full; the earlier file was left as it was");
    case EFBIG:
        return tr("the file would be larger than this system lets a program write; the earlier "
                  "file was left as it was");
    case ECANCELED:
        return tr("the writing was cancelled");
    default:
        // strerror gives its text in the locale's encoding, not always UTF-8, hence fromLocal8Bit.
        // This text comes from the C library and does not pass through tr().
        return QString::fromLocal8Bit(std::strerror(problem.error_number));
    }
}

// Both values go into one arg() call, which fills the markers in a single pass; with chained
// calls, a path containing "%2" would take the reason in its middle.
QString FileMessages::not_written(const platform::FileProblem& problem) {
    return tr("The file %1 could not be written: %2.")
        .arg(QDir::toNativeSeparators(problem.path), reason(problem));
}

QString FileMessages::not_read(const platform::FileProblem& problem) {
    return tr("The file %1 could not be read: %2.")
        .arg(QDir::toNativeSeparators(problem.path), reason(problem));
}

QString FileMessages::bar_left_alone(const platform::FileProblem& problem) {
    return tr("Your bar file %1 could not be read: %2.\r\rYour bar starts anew, and it cannot be "
              "saved until that is moved out of the way.")
        .arg(QDir::toNativeSeparators(problem.path), reason(problem));
}

} // namespace wording
