#pragma once
// Telling the user of a store failure in a message box, worded by StoreMessages, so every
// window that writes tells a failure and a missing copy of the file the same way.
#include "store/drink_store.h"
#include "store/store_error.h"

#include <QString>
#include <exception>
#include <utility>

class QWidget;

namespace wording {

// The failure as a critical message over window.
void tell_store_error(QWidget* window, const store::StoreError& error);

// The failure that ended a command, as `catch (...)` caught it: a store failure as
// StoreMessages words it, no memory left or any other failure in words of their own. A command
// guarded by it never ends the program.
QString failure_text(const std::exception_ptr& failure);
// failure_text() as a critical message over window.
void tell_failure(QWidget* window, const std::exception_ptr& failure = std::current_exception());

// Runs a command of window on the store; whatever failure ends it there is told over window
// (tell_failure), so no exception leaves the slot. True when the command ran to its end.
template <typename Command> bool guarded(QWidget* window, Command&& command) {
    try {
        std::forward<Command>(command)();
        return true;
    } catch (...) {
        tell_failure(window);
        return false;
    }
}

// Shows, once in a run, that the copy of the drink file could not be made before its first
// write; window is the one whose command wrote.
void tell_backup_problem(QWidget* window, store::DrinkStore& store);

} // namespace wording
