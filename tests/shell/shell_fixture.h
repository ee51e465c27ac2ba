#pragma once
// A private current directory and data folder for each test, strict scripted message boxes,
// and a program opened on a database written there; the drinks several tests open it on, and
// what the file holds once the window lets go of it.
#include "scripted_dialogs.h"
#include "shell/program.h"
#include "shell/view_drink.h"
#include "store/schema.h"
#include "test_database.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

namespace testing_support {

// Three drinks, the first with comments that nearly fill a page: a longer text or a new rating
// spills its row onto pages of its own, so a write then grows the file.
inline std::vector<TestDrink> drinks_with_a_full_page() {
    return {{1,
             QStringLiteral("Gin Fizz"),
             QStringLiteral("Shake hard."),
             QString(3990, QLatin1Char('z')),
             false,
             {}},
            {2, QStringLiteral("Hot Toddy"), QStringLiteral("Pour hot."), QStringLiteral("Warm."),
             true, QStringLiteral("8")},
            {3, QStringLiteral("Sour"), QStringLiteral("Stir."), QVariant(), false, {}}};
}

// Two drinks, the first untried with three lines (one without a unit), the second tried and
// rated.
inline const std::vector<TestDrink> kRecipes = {
    {1,
     QStringLiteral("Gin Fizz"),
     QStringLiteral("Shake hard."),
     QStringLiteral("Fizzy!"),
     false,
     {}},
    {2, QStringLiteral("Hot Toddy"), QStringLiteral("Pour hot."), QStringLiteral("Warm."), true,
     QStringLiteral("8")},
};
inline const std::vector<TestLine> kRecipeLines = {
    {1, 2.0, QStringLiteral("oz"), QStringLiteral("Gin")},
    {1, 1.0, QStringLiteral("tsp"), QStringLiteral("Sugar")},
    {1, 1.0, QVariant(), QStringLiteral("Egg white")},
    {2, 1.5, QStringLiteral("oz"), QStringLiteral("Whiskey")},
};

// The window holds its file exclusively: close the database before reading what it stored.
inline QVariant stored(shell::view_drink* w, const QString& file, const char* field, int drink) {
    if (w)
        w->store().database().Close_Drink_Database();
    const auto rows =
        query_file(file, QStringLiteral("SELECT \"%1\" FROM Rolodex WHERE Drink_Index = %2")
                             .arg(QLatin1String(field))
                             .arg(drink));
    return rows.empty() ? QVariant() : rows.front();
}

class ShellFixture {
public:
    ShellFixture()
        : old_cwd_(QDir::currentPath()), old_data_home_(qgetenv("XDG_DATA_HOME")), boxes_(true) {
        QDir::setCurrent(cwd_.path());
        qputenv("XDG_DATA_HOME", data_home_.path().toLocal8Bit());
    }
    ~ShellFixture() {
        program_.reset();
        QDir::setCurrent(old_cwd_);
        qputenv("XDG_DATA_HOME", old_data_home_);
    }

    // The message boxes: queue answers, expect messages, read what was shown.
    ScriptedDialogs& boxes() { return *boxes_; }

    QString cwd_file() const { return cwd_.filePath(store::kDatabaseFileName); }
    QString second_folder() const { return data_home_.filePath(QStringLiteral("pourbook")); }
    QString second_file() const {
        return second_folder() + QLatin1Char('/') + store::kDatabaseFileName;
    }
    QString spare_path(const QString& name) const { return spare_.filePath(name); }

    // A new program (not yet opened), replacing any earlier one.
    shell::Program* make_program() {
        program_.reset();
        program_ = std::make_unique<shell::Program>();
        return program_.get();
    }
    shell::Program* program() const { return program_.get(); }
    shell::view_drink* window() const { return program_ ? &program_->main_window() : nullptr; }

    // Writes the database into the current directory and opens a program on it, its main
    // window shown.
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
        shell::Program* p = make_program();
        if (!p->open(QString()))
            return nullptr;
        p->main_window().show();
        return &p->main_window();
    }

    QString old_cwd_;
    QByteArray old_data_home_;
    QTemporaryDir cwd_;
    QTemporaryDir data_home_;
    QTemporaryDir spare_;
    ScopedScriptedDialogs boxes_;
    std::unique_ptr<shell::Program> program_;
};

} // namespace testing_support
