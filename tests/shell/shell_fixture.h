#pragma once
// A private current directory and data folder for each test, and the main window opened on a
// database written there.
#include "shell/view_drink.h"
#include "test_database.h"

#include <QByteArray>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace testing_support {

class ShellFixture {
public:
    ShellFixture() : old_cwd_(QDir::currentPath()), old_data_home_(qgetenv("XDG_DATA_HOME")) {
        QDir::setCurrent(cwd_.path());
        qputenv("XDG_DATA_HOME", data_home_.path().toLocal8Bit());
    }
    ~ShellFixture() {
        delete window_.data();
        QDir::setCurrent(old_cwd_);
        qputenv("XDG_DATA_HOME", old_data_home_);
    }

    QString cwd_file() const { return cwd_.filePath(QStringLiteral("TPW77.ROL")); }
    QString second_folder() const { return data_home_.filePath(QStringLiteral("pourbook")); }
    QString second_file() const { return second_folder() + QStringLiteral("/TPW77.ROL"); }
    QString spare_path(const QString& name) const { return spare_.filePath(name); }

    // A new main window (not yet opened); the exit command may delete it.
    shell::view_drink* make_window() {
        delete window_.data();
        window_ = new shell::view_drink;
        return window_.data();
    }
    shell::view_drink* window() const { return window_.data(); }
    bool window_deleted() const { return window_.isNull(); }

    // Writes the database into the current directory and opens the window on it, shown.
    shell::view_drink* open(const std::vector<TestDrink>& drinks,
                            const std::vector<TestLine>& lines) {
        if (!write_test_database(cwd_file(), drinks, lines))
            return nullptr;
        return open_written();
    }
    shell::view_drink* open_numbered(int n) {
        if (!write_numbered_database(cwd_file(), n))
            return nullptr;
        return open_written();
    }

private:
    shell::view_drink* open_written() {
        shell::view_drink* w = make_window();
        QString error;
        if (!w->open_database(QString(), &error)) {
            qWarning("open_database failed: %s", qPrintable(error));
            return nullptr;
        }
        w->show();
        return w;
    }

    QString old_cwd_;
    QByteArray old_data_home_;
    QTemporaryDir cwd_;
    QTemporaryDir data_home_;
    QTemporaryDir spare_;
    QPointer<shell::view_drink> window_;
};

} // namespace testing_support
