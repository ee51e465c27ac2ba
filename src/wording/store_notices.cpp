#include "wording/store_notices.h"

#include "platform/dialogs.h"
#include "platform/program_info.h"
#include "wording/store_messages.h"

#include <new>
#include <optional>

namespace wording {

void tell_store_error(QWidget* window, const store::StoreError& error) {
    platform::dialogs().inform(window, platform::program_title(), StoreMessages::text(error),
                               platform::MessageIcon::Critical);
}

QString failure_text(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const store::StoreError& error) {
        return StoreMessages::text(error);
    } catch (const std::bad_alloc&) {
        return StoreMessages::tr("There was not enough memory to finish this.");
    } catch (const std::exception& error) {
        return StoreMessages::tr("This could not be finished: %1")
            .arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        return StoreMessages::tr("This could not be finished because of a failure of an unknown "
                                 "kind.");
    }
}

void tell_failure(QWidget* window, const std::exception_ptr& failure) {
    platform::dialogs().inform(window, platform::program_title(), failure_text(failure),
                               platform::MessageIcon::Critical);
}

void tell_backup_problem(QWidget* window, store::DrinkStore& store) {
    if (const std::optional<store::StoreError> problem = store.database().take_backup_problem())
        platform::dialogs().inform(window, platform::program_title(),
                                   StoreMessages::backup_problem(*problem),
                                   platform::MessageIcon::Warning);
}

} // namespace wording
