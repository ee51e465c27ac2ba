/*
 * Words a StoreError for the user from its kind and facts, never from its log line except as a
 * last resort. A failure with a cause is worded by calling text() again on the cause and setting
 * the result after a colon, so a chain of errors becomes one nested message. Table and field names
 * appear as stored in the error, while paths are shown in the system's notation.
 */
#include "wording/store_messages.h"

#include <QDir>
#include <limits>

namespace wording {

QString StoreMessages::text(const store::StoreError& error) {
    using Kind = store::StoreError::Kind;
    const QString path = QDir::toNativeSeparators(error.path());
    // An underlying failure takes precedence over this error's own engine text, which serves only
    // when there is no cause. ReadFailed on a.db over an Engine error "disk I/O error" gives
    // "Reading the drink database a.db failed: disk I/O error".
    const QString cause = error.cause() ? text(*error.cause()) : error.engine_text();
    switch (error.kind()) {
    case Kind::FileMissing:
        return tr("The drink database %1 does not exist.").arg(path);
    case Kind::NotAFile:
        return tr("The drink database %1 is not a file.").arg(path);
    case Kind::ReadOnly:
        return tr("The drink database %1 is read-only.").arg(path);
    case Kind::CannotOpen:
        return tr("The drink database %1 cannot be opened: %2").arg(path, cause);
    case Kind::CannotHold:
        return tr("The drink database %1 cannot be held: %2").arg(path, cause);
    case Kind::CannotHoldForWriting:
        return tr("The drink database %1 cannot be held for writing: %2").arg(path, cause);
    case Kind::CannotUse:
        return tr("The drink database %1 cannot be used: %2").arg(path, cause);
    case Kind::NoDrinks:
        return tr("The drink database %1 holds no drinks.").arg(path);
    case Kind::WriteFailed:
        return tr("Writing to the drink database %1 failed: %2").arg(path, cause);
    case Kind::ReadFailed:
        return tr("Reading the drink database %1 failed: %2").arg(path, cause);
    case Kind::BackupFailed:
        return tr("The copy %1 could not be made: %2").arg(path, cause);
    // This and the next two are clauses in lower case without a full stop, because they are worded
    // to follow the colon of BackupFailed.
    case Kind::BackupSourceNotSqlite:
        return tr("the database connection is not SQLite's");
    case Kind::BackupSourceClosed:
        return tr("the database is not open");
    case Kind::BackupCopyNotClosed:
        return tr("the copy could not be closed");
    case Kind::Engine:
        // The engine's text stands alone, untranslated, so it fits both as a message and after
        // another failure's colon.
        return error.engine_text();
    case Kind::NotSqlite:
        return tr("The drink database is not an SQLite connection.");
    case Kind::OtherSqliteLibrary:
        return tr("The drink database %1 was not opened: Qt's SQLite driver runs on an SQLite "
                  "library other than this program's, and the program cannot work on the file "
                  "safely through it. Install Qt's SQLite driver from the same system as the "
                  "program.")
            .arg(path);
    case Kind::CannotCompareText:
        // When register_text_matching reports this, it gives engine text and no cause, so that
        // text is what follows the colon.
        return tr("The drink database cannot compare text: %1").arg(cause);
    case Kind::NotOpen:
        return tr("The drink database is not open.");
    case Kind::TableMissing:
        return tr("The table %1 is missing.").arg(error.table());
    case Kind::FieldMissing:
        return tr("The table %1 has no field %2.").arg(error.table(), error.field());
    case Kind::FieldNotRead:
        // The numbers of the markers, not their places, decide what goes where: table Drinks and
        // field Name give "The field Name of Drinks was not read by this find."
        return tr("The field %2 of %1 was not read by this find.")
            .arg(error.table(), error.field());
    case Kind::RecordSetClosed:
        return tr("The record set over %1 is closed.").arg(error.table());
    case Kind::NoCurrentRecord:
        return tr("No current record in %1.").arg(error.table());
    case Kind::RecordGone:
        return tr("The record is no longer in %1.").arg(error.table());
    case Kind::SetFieldWithoutEdit:
        return tr("Set field without edit or add new in %1.").arg(error.table());
    case Kind::UpdateWithoutEdit:
        return tr("Update without edit or add new in %1.").arg(error.table());
    case Kind::NoView:
        return tr("No window shows the drinks.");
    case Kind::NoNumberLeft:
        // Each chained arg() fills the lowest marker left: first the last drink's number, then the
        // largest int, 2147483647 where int has 32 bits. Chaining does no harm here, as a number
        // cannot bring in a new marker.
        return tr("Nothing was added: the last drink is numbered %1, and drink numbers end at "
                  "%2, which leaves too few numbers for what was to be added.")
            .arg(error.drink())
            .arg(std::numeric_limits<int>::max());
    }
    // Every kind returns above, so only a value outside the enumerators ends here, with the
    // untranslated log line instead of an empty message.
    return error.message();
}

// The whole wording of the error goes in the middle. A BackupFailed over BackupSourceClosed puts
// there "The copy ... could not be made: the database is not open", with the copy's path.
QString StoreMessages::backup_problem(const store::StoreError& error) {
    return tr("A copy of the drink database as it was before this run's changes could not be "
              "made:\r\r%1\r\rYour changes are stored as usual, but there is no copy to go back "
              "to from this run.")
        .arg(text(error));
}

} // namespace wording
