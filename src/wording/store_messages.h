#pragma once
// The words a user reads about a failure of the drink file. The store reports facts
// (store::StoreError); every window that shows one words it here, so the texts stay the same
// in each window and a translation needs no change to the store.
#include "store/store_error.h"

#include <QCoreApplication>
#include <QString>

namespace wording {

class StoreMessages {
    Q_DECLARE_TR_FUNCTIONS(StoreMessages)

public:
    // The failure as a message, the failures underneath it included.
    static QString text(const store::StoreError& error);
    // The warning that the copy of the file could not be made before this run's first write.
    static QString backup_problem(const store::StoreError& error);
};

} // namespace wording
