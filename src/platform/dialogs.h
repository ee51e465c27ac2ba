#pragma once
// Every question, message, file choice and beep of the program goes through this one interface,
// so that a test can answer the modal boxes with a scripted stand-in. The program uses the
// QMessageBox one.
#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace platform {

enum class MessageIcon { None, Information, Question, Warning, Critical };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Question-mark icon, Yes and No buttons; true for Yes.
    virtual bool ask_yes_no(QWidget* parent, const QString& title, const QString& text) = 0;
    // One OK button.
    virtual void inform(QWidget* parent, const QString& title, const QString& text,
                        MessageIcon icon) = 0;
    virtual void beep() = 0;
    // A modal save-file dialog starting at `suggested`; the chosen path, or empty when the user
    // cancelled. A stand-in that does not script it cancels.
    virtual QString ask_save_file(QWidget* parent, const QString& title, const QString& suggested,
                                  const QString& filter) {
        (void)parent, (void)title, (void)suggested, (void)filter;
        return {};
    }
    // A modal open-file dialog for an existing file; the chosen path, or empty when the user
    // cancelled. A stand-in that does not script it cancels.
    virtual QString ask_open_file(QWidget* parent, const QString& title, const QString& filter) {
        (void)parent, (void)title, (void)filter;
        return {};
    }
};

// The boxes the QMessageBox-backed dialogs run, built but not yet shown: a question with Yes and
// No, and a message with OK. Their icon carries the name of its kind for a screen reader, which
// reads the box by its title, or by its text when the title is empty.
std::unique_ptr<QMessageBox> question_box(QWidget* parent, const QString& title,
                                          const QString& text);
std::unique_ptr<QMessageBox> message_box(QWidget* parent, const QString& title, const QString& text,
                                         MessageIcon icon);

// The dialogs in force; QMessageBox-backed unless a test installed its own.
Dialogs& dialogs();
// Installs a replacement (nullptr restores the QMessageBox one).
void install_dialogs(std::unique_ptr<Dialogs> replacement);

} // namespace platform
