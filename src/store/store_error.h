#pragma once
// A failure of the drink file as facts: what went wrong (the kind), the file, table, field and
// drink it concerns, the engine's own text, and the failure underneath when there is one. The
// store builds no sentence a user reads: the windows word it (wording/store_messages.h).
#include <QString>
#include <memory>
#include <stdexcept>

namespace store {

class StoreError : public std::runtime_error {
public:
    enum class Kind {
        // Opening the file; path is the file's.
        FileMissing,
        NotAFile,
        ReadOnly,
        CannotOpen,           // the engine refused the file
        CannotHold,           // exclusive locking could not be set
        CannotHoldForWriting, // the write lock could not be taken
        CannotUse,            // its tables cannot be read or do not fit; the cause says why
        NoDrinks,
        // Writing; path is the file's, drink the one written, the cause says why.
        WriteFailed,
        // Reading every drink at once; path is the file's, the cause says why.
        ReadFailed,
        // The copy of the file as it was; path is the copy's, the cause says why.
        BackupFailed,
        BackupSourceNotSqlite,
        BackupSourceClosed,
        BackupCopyNotClosed,
        // The connection and the record sets; table and field where they apply.
        Engine, // nothing but the engine's (or the system's) own text
        NotSqlite,
        OtherSqliteLibrary, // Qt's driver runs on an SQLite other than the store's; path
        CannotCompareText,
        NotOpen,
        TableMissing,
        FieldMissing,
        FieldNotRead, // the last find read other fields
        RecordSetClosed,
        NoCurrentRecord,
        RecordGone,
        SetFieldWithoutEdit,
        UpdateWithoutEdit,
        NoView, // no window shows the drinks
        // Adding drinks; drink is the last drink's number, after which too few are left.
        NoNumberLeft,
    };

    struct Facts {
        QString path{};
        QString table{};
        QString field{};
        QString engine_text{};
        int drink = 0; // 0 when no drink is concerned
    };

    explicit StoreError(Kind kind);
    StoreError(Kind kind, Facts facts);
    // The engine's own text, with nothing to add.
    static StoreError engine(const QString& text) {
        return StoreError(Kind::Engine, {.engine_text = text});
    }

    // This failure, as the outcome of the one underneath.
    StoreError because_of(const StoreError& cause) const;

    Kind kind() const { return kind_; }
    const QString& path() const { return facts_.path; }
    const QString& table() const { return facts_.table; }
    const QString& field() const { return facts_.field; }
    const QString& engine_text() const { return facts_.engine_text; }
    int drink() const { return facts_.drink; }
    // The failure underneath; null when there is none.
    const StoreError* cause() const { return cause_.get(); }

    // The facts in one untranslated line (kind, file, table, field, drink, engine text, then
    // the cause), for logs and tests. It is never what a user reads.
    QString message() const { return QString::fromUtf8(what()); }

private:
    StoreError(Kind kind, Facts facts, std::shared_ptr<const StoreError> cause);

    Kind kind_;
    Facts facts_;
    std::shared_ptr<const StoreError> cause_;
};

} // namespace store
