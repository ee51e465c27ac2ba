#pragma once
// Telling the user of a store failure in a message box, worded by StoreMessages, so every
// window that writes tells a failure and a missing copy of the file the same way.
#include "store/drink_store.h"
#include "store/store_error.h"

#include <utility>

class QWidget;

namespace wording {

// The failure as a critical message over window.
void tell_store_error(QWidget* window, const store::StoreError& error);

// Runs a command of window on the store; a store failure ends it there and is told over window,
// so no exception leaves the slot. True when the command ran to its end.
template <typename Command> bool guarded(QWidget* window, Command&& command) {
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const store::StoreError& error) {
        tell_store_error(window, error);
        return false;
    }
}

// Shows, once in a run, that the copy of the drink file could not be made before its first
// write; window is the one whose command wrote.
void tell_backup_problem(QWidget* window, store::DrinkStore& store);

} // namespace wording
