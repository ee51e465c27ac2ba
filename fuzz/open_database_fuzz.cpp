// Opening a drink file made of any bytes, through the store as start-up does, with no window:
// the store either opens it or refuses it with a StoreError, never anything else; a refused
// file is left byte for byte as it was, and so is a file merely opened and shown, unless it is
// one from before the indexes, which then has a copy as it was. An opened file then shows its
// first drink and stores a changed mark without anything but a StoreError.
#include "backup_bytes.h"
#include "fuzz_check.h"
#include "recording_view.h"
#include "store/backup.h"
#include "store/drink_store.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "test_database.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

using testing_support::bytes_of;
using testing_support::same_but_bookkeeping;

namespace {

QString g_path;

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// A file gone reads as no bytes, so an empty input must still be there to count as unchanged.
bool holds(const QString& path, const QByteArray& bytes) {
    return QFile::exists(path) && bytes_of(path) == bytes;
}

// What SQLite and the store may leave beside the file; the file itself is rewritten by each
// input.
void remove_side_files() {
    for (const QString& suffix : {QStringLiteral("-journal"), QStringLiteral("-wal"),
                                  QStringLiteral("-shm"), store::kBackupSuffix})
        QFile::remove(g_path + suffix);
}

std::string what(const QByteArray& input) {
    return std::to_string(input.size()) + " bytes";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    g_path = dir.filePath(store::kDatabaseFileName);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    remove_side_files();
    {
        QFile file(g_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
            std::abort();
    }

    testing_support::RecordingView view;
    auto store = std::make_unique<store::DrinkStore>(view);
    bool opened = false;
    try {
        store->database().Open_Drink_Database(g_path);
        store->Find_Highest_Index();
        opened = true;
    } catch (const store::StoreError& error) {
        FUZZ_CHECK(!error.message().isEmpty(), what(input));
    }
    if (!opened) {
        store.reset();
        FUZZ_CHECK(holds(g_path, input), what(input) + ", refused and changed");
        return 0;
    }

    // Nothing is on screen yet, so loading stores nothing and cannot fail: a broken step is
    // skipped.
    store->Load_Drink(1);
    FUZZ_CHECK(store->Current_Index == 0 || store->Current_Index == 1, what(input));
    FUZZ_CHECK(store->lines.count >= 0 && store->lines.count <= store::DrinkLines::kMaxLines,
               what(input));
    FUZZ_CHECK(view.previous_enabled == (store->Current_Index > 1), what(input));
    FUZZ_CHECK(view.next_enabled == (store->Current_Index < store->Highest_Index), what(input));
    // SQLite's locks are advisory, so the file reads while it is held. A file from before the
    // indexes gets them as it opens, after the copy of it as it was is made.
    if (!holds(g_path, input))
        FUZZ_CHECK(same_but_bookkeeping(input, bytes_of(store->database().backup_path())),
                   what(input) + ", opened and changed without a copy as it was");

    // The mark of the shown drink changes and another drink is loaded, which stores it.
    view.tried = !view.tried;
    view.rating_text = QStringLiteral("7");
    try {
        store->Load_Drink(store->Highest_Index);
    } catch (const store::StoreError&) {
    }
    return 0;
}
