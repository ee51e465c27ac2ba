/*
 * Puts the texts of StoreMessages into platform message boxes: a store failure as critical, a
 * failed backup copy as a warning.
 */
#include "wording/store_notices.h"

#include "platform/dialogs.h"
#include "platform/program_info.h"
#include "wording/store_messages.h"

#include <optional>

namespace wording {

void tell_store_error(QWidget* window, const store::StoreError& error) {
    platform::dialogs().inform(window, platform::program_title(), StoreMessages::text(error),
                               platform::MessageIcon::Critical);
}

// An empty optional from take_backup_problem means nothing to tell, so a caller may call this
// without checking first.
void tell_backup_problem(QWidget* window, store::DrinkStore& store) {
    if (const std::optional<store::StoreError> problem = store.database().take_backup_problem())
        platform::dialogs().inform(window, platform::program_title(),
                                   StoreMessages::backup_problem(*problem),
                                   platform::MessageIcon::Warning);
}

} // namespace wording
