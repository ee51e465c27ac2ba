#pragma once
// Telling the user of a store failure in a message box, worded by StoreMessages, so every
// window that writes tells a failure and a missing copy of the file the same way.
#include "store/drink_store.h"
#include "store/store_error.h"

class QWidget;

namespace wording {

// The failure as a critical message over window.
void tell_store_error(QWidget* window, const store::StoreError& error);

// Shows, once in a run, that the copy of the drink file could not be made before its first
// write; window is the one whose command wrote.
void tell_backup_problem(QWidget* window, store::DrinkStore& store);

} // namespace wording
