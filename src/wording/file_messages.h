#pragma once
// The words a user reads about a file that could not be written or read (platform::FileProblem),
// so that a full disk, a size limit or a device in the file's place reads the same in every
// window.
#include "platform/whole_file.h"

#include <QCoreApplication>
#include <QString>

namespace wording {

class FileMessages {
    Q_DECLARE_TR_FUNCTIONS(FileMessages)

public:
    // Why, as the part of a sentence after a colon: "the disk is full".
    static QString reason(const platform::FileProblem& problem);
    // "The file ... could not be written: ..."
    static QString not_written(const platform::FileProblem& problem);
    // "The file ... could not be read: ..."
    static QString not_read(const platform::FileProblem& problem);
    // My Bar's file is no file: the bar starts anew and is not saved while that stays there.
    static QString bar_left_alone(const platform::FileProblem& problem);
};

} // namespace wording
