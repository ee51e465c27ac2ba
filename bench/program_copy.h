#pragma once
// The whole program on a copy of a drink file, as the user has it after start-up: the program
// object opened on TPW77.ROL in a folder of its own (made the current folder for the while, as
// the program finds its file there), the main window showing drink 1, shown, exposed and drawn.
// The data folder points into the copy's folder too, so nothing of the user's is read or written.
#include "draw_wait.h"
#include "shell/program.h"
#include "shell/view_drink.h"
#include "store/schema.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace bench {

class ProgramCopy {
public:
    explicit ProgramCopy(const QString& database)
        : old_cwd_(QDir::currentPath()), old_data_home_(qgetenv("XDG_DATA_HOME")) {
        QFile::copy(database, dir_.filePath(store::kDatabaseFileName));
        QDir::setCurrent(dir_.path());
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data-home")).toLocal8Bit());
        program_ = std::make_unique<shell::Program>();
        opened_ = program_->open(QString());
        main_window().show();
        until_exposed(main_window());
    }
    ~ProgramCopy() {
        program_.reset();
        QDir::setCurrent(old_cwd_);
        qputenv("XDG_DATA_HOME", old_data_home_);
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    // Whether the program found and opened its file.
    bool opened() const { return opened_; }
    shell::Program& program() { return *program_; }
    shell::view_drink& main_window() { return program_->main_window(); }
    store::DrinkStore& store() { return program_->store(); }
    // A path in the copy's folder, for what the program is to write.
    QString file_path(const QString& name) const { return dir_.filePath(name); }

private:
    QString old_cwd_;
    QByteArray old_data_home_;
    QTemporaryDir dir_;
    std::unique_ptr<shell::Program> program_;
    bool opened_ = false;
};

} // namespace bench
