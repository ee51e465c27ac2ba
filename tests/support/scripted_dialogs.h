#pragma once
// The stand-in for the modal message boxes: records every box, file dialog and beep, and answers
// the questions with the answers a test queued (a question without a queued answer fails the test
// through the `unanswered` count and is answered No). A strict stand-in fails the running test
// at once on a box it was not told to expect, and at its end when answers are left unused.
#include "platform/dialogs.h"

#include <QString>
#include <QtTest>
#include <deque>
#include <vector>

namespace testing_support {

struct ShownBox {
    enum class Kind { Question, Message, SaveFile, OpenFile } kind;
    QString title;
    QString text;
    platform::MessageIcon icon;
};

class ScriptedDialogs;

// A message box with the program's title, the given icon and `part` in its text was shown.
bool told(const ScriptedDialogs& boxes, const QString& part, platform::MessageIcon icon);

class ScriptedDialogs : public platform::Dialogs {
public:
    std::vector<ShownBox> shown;
    std::deque<bool> answers;
    int beeps = 0;
    int unanswered = 0;
    bool strict = false;
    // With strict, how many more messages (OK boxes) the test expects.
    int expected_messages = 0;

    void expect_message(int count = 1) { expected_messages += count; }

    bool ask_yes_no(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({ShownBox::Kind::Question, title, text, platform::MessageIcon::Question});
        if (answers.empty()) {
            ++unanswered;
            if (strict)
                QTest::qFail(
                    qPrintable(QStringLiteral("unexpected question \"%1\": %2").arg(title, text)),
                    __FILE__, __LINE__);
            return false;
        }
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void inform(QWidget*, const QString& title, const QString& text,
                platform::MessageIcon icon) override {
        shown.push_back({ShownBox::Kind::Message, title, text, icon});
        if (strict && expected_messages-- <= 0)
            QTest::qFail(
                qPrintable(QStringLiteral("unexpected message \"%1\": %2").arg(title, text)),
                __FILE__, __LINE__);
    }
    void beep() override { ++beeps; }

    // Paths handed back by save-file dialogs, in order; none queued cancels.
    std::deque<QString> save_paths;
    QString ask_save_file(QWidget*, const QString& title, const QString& suggested,
                          const QString&) override {
        shown.push_back({ShownBox::Kind::SaveFile, title, suggested, platform::MessageIcon::None});
        if (save_paths.empty())
            return {};
        QString path = save_paths.front();
        save_paths.pop_front();
        return path;
    }

    // Paths handed back by open-file dialogs, in order; none queued cancels.
    std::deque<QString> open_paths;
    QString ask_open_file(QWidget*, const QString& title, const QString& filter) override {
        shown.push_back({ShownBox::Kind::OpenFile, title, filter, platform::MessageIcon::None});
        if (open_paths.empty())
            return {};
        QString path = open_paths.front();
        open_paths.pop_front();
        return path;
    }
};

// Installs a fresh stand-in for the life of the object and gives access to it.
class ScopedScriptedDialogs {
public:
    explicit ScopedScriptedDialogs(bool strict = false) {
        auto owned = std::make_unique<ScriptedDialogs>();
        owned->strict = strict;
        dialogs_ = owned.get();
        platform::install_dialogs(std::move(owned));
    }
    ~ScopedScriptedDialogs() {
        if (dialogs_->strict && !QTest::currentTestFailed()) {
            if (!dialogs_->answers.empty())
                QTest::qFail("a scripted answer was never asked for", __FILE__, __LINE__);
            else if (dialogs_->expected_messages > 0)
                QTest::qFail("an expected message never came", __FILE__, __LINE__);
        }
        platform::install_dialogs(nullptr);
    }
    ScriptedDialogs* operator->() { return dialogs_; }
    ScriptedDialogs& operator*() { return *dialogs_; }

private:
    ScriptedDialogs* dialogs_;
};

inline bool told(const ScriptedDialogs& boxes, const QString& part, platform::MessageIcon icon) {
    for (const ShownBox& box : boxes.shown) {
        if (box.kind == ShownBox::Kind::Message && box.icon == icon &&
            box.title == QLatin1String("Tapwright Tobi's Drink Guide") && box.text.contains(part))
            return true;
    }
    return false;
}

} // namespace testing_support
