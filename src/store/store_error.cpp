/*
 * Builds the single line of text that a StoreError carries as its what(), from the kind and those
 * facts that are filled in. The two public constructors and because_of end in the private
 * constructor, which has describe compose the line before it takes over the facts. A cause's
 * message already holds that of its own cause, so a chain of failures reads from the outermost to
 * the innermost.
 */
#include "store/store_error.h"

#include <QStringList>

namespace store {

namespace {

const char* kind_name(StoreError::Kind kind) {
    using Kind = StoreError::Kind;
    switch (kind) {
    case Kind::FileMissing:
        return "missing";
    case Kind::NotAFile:
        return "not a file";
    case Kind::ReadOnly:
        return "read-only";
    case Kind::CannotOpen:
        return "cannot open";
    case Kind::CannotHold:
        return "cannot hold";
    case Kind::CannotHoldForWriting:
        return "cannot hold for writing";
    case Kind::CannotUse:
        return "cannot use";
    case Kind::NoDrinks:
        return "no drinks";
    case Kind::WriteFailed:
        return "write failed";
    case Kind::ReadFailed:
        return "read failed";
    case Kind::BackupFailed:
        return "backup failed";
    case Kind::BackupSourceNotSqlite:
        return "backup source not SQLite";
    case Kind::BackupSourceClosed:
        return "backup source closed";
    case Kind::BackupCopyNotClosed:
        return "backup copy not closed";
    case Kind::Engine:
        return "engine";
    case Kind::NotSqlite:
        return "not SQLite";
    case Kind::OtherSqliteLibrary:
        return "other SQLite library";
    case Kind::CannotCompareText:
        return "cannot compare text";
    case Kind::NotOpen:
        return "not open";
    case Kind::TableMissing:
        return "table missing";
    case Kind::FieldMissing:
        return "field missing";
    case Kind::FieldNotRead:
        return "field not read";
    case Kind::RecordSetClosed:
        return "record set closed";
    case Kind::NoCurrentRecord:
        return "no current record";
    case Kind::RecordGone:
        return "record gone";
    case Kind::SetFieldWithoutEdit:
        return "set field without edit";
    case Kind::UpdateWithoutEdit:
        return "update without edit";
    case Kind::NoView:
        return "no view";
    case Kind::NoNumberLeft:
        return "no number left";
    }
    // The switch names every kind and has no default, so a compiler can warn when a new kind is
    // added without a name; only a value outside the enumerators gets here.
    return "unknown";
}

// Facts left empty add no part. A ReadFailed with path a.db, caused by an Engine error with the
// text "disk I/O error", gives "read failed: a.db <- engine: disk I/O error".
std::string describe(StoreError::Kind kind, const StoreError::Facts& facts,
                     const StoreError* cause) {
    QStringList parts{QString::fromLatin1(kind_name(kind))};
    if (!facts.path.isEmpty())
        parts << facts.path;
    if (!facts.table.isEmpty())
        parts << QStringLiteral("table %1").arg(facts.table);
    if (!facts.field.isEmpty())
        parts << QStringLiteral("field %1").arg(facts.field);
    if (facts.drink != 0)
        parts << QStringLiteral("drink %1").arg(facts.drink);
    if (!facts.engine_text.isEmpty())
        parts << facts.engine_text;
    QString line = parts.join(QLatin1String(": "));
    if (cause)
        line += QLatin1String(" <- ") + cause->message();
    // toStdString writes UTF-8, and message() decodes what() as UTF-8; the two must stay matched
    // or paths with accents are garbled.
    return line.toStdString();
}

} // namespace

StoreError::StoreError(Kind kind) : StoreError(kind, Facts{}, nullptr) {}

StoreError::StoreError(Kind kind, Facts facts) : StoreError(kind, std::move(facts), nullptr) {}

// The base class is initialized before the members, so describe still sees facts and cause whole;
// the moves into facts_ and cause_ come after it.
StoreError::StoreError(Kind kind, Facts facts, std::shared_ptr<const StoreError> cause)
    : std::runtime_error(describe(kind, facts, cause.get())), kind_(kind), facts_(std::move(facts)),
      cause_(std::move(cause)) {}

// Copies the cause, since a caught error ends with its handler. A cause this failure already had
// is not carried over.
StoreError StoreError::because_of(const StoreError& cause) const {
    return StoreError(kind_, facts_, std::make_shared<const StoreError>(cause));
}

} // namespace store
