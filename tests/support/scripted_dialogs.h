#pragma once
// The stand-in for the modal message boxes: records every box and beep, and answers the
// questions with the answers a test queued (a question without a queued answer fails the test
// through the `unanswered` count and is answered No).
#include "platform/dialogs.h"

#include <QString>
#include <deque>
#include <vector>

namespace testing_support {

struct ShownBox {
    enum class Kind { Question, Message } kind;
    QString title;
    QString text;
    platform::MessageIcon icon;
};

class ScriptedDialogs : public platform::Dialogs {
public:
    std::vector<ShownBox> shown;
    std::deque<bool> answers;
    int beeps = 0;
    int unanswered = 0;

    bool ask_yes_no(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({ShownBox::Kind::Question, title, text, platform::MessageIcon::Question});
        if (answers.empty()) {
            ++unanswered;
            return false;
        }
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void inform(QWidget*, const QString& title, const QString& text,
                platform::MessageIcon icon) override {
        shown.push_back({ShownBox::Kind::Message, title, text, icon});
    }
    void beep() override { ++beeps; }
};

// Installs a fresh stand-in for the life of the object and gives access to it.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs() {
        auto owned = std::make_unique<ScriptedDialogs>();
        dialogs_ = owned.get();
        platform::install_dialogs(std::move(owned));
    }
    ~ScopedScriptedDialogs() { platform::install_dialogs(nullptr); }
    ScriptedDialogs* operator->() { return dialogs_; }
    ScriptedDialogs& operator*() { return *dialogs_; }

private:
    ScriptedDialogs* dialogs_;
};

} // namespace testing_support
