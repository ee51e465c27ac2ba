/*
 * A layer between SQLite and the real VFS: it forwards file calls to the real file, which sits
 * behind its own header in the same allocation, and makes one chosen write, sync or lock return an
 * error instead. The counter and the armed kinds are one state for the whole process, shared by
 * all files and connections, so one fault can be armed at a time. install() has to come before the
 * connection is opened; then arm(), the action and disarm() follow, which run_fault_points repeats
 * with a rising target. The last functions bring about other failures without the layer.
 */
#include "faulty_vfs.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <cstring>
#include <sqlite3.h>
#include <sys/resource.h>

namespace testing_support {

namespace {

// Each field is atomic by itself but the group is not, so arm() relies on the order of its writes.
// While kinds is 0, nothing is counted.
struct State {
    std::atomic<unsigned> kinds{0};
    std::atomic<int> target{0};
    std::atomic<int> seen{0};
    std::atomic<bool> fired{false};
    std::atomic<bool> disk_full{false};
};

State g_state;
sqlite3_vfs* g_real = nullptr;
sqlite3_vfs g_shim;
sqlite3_io_methods g_methods;

// Our file: the real VFS's file object follows the header.
struct ShimFile {
    // Has to stay the first member: SQLite hands back a pointer to it, which shim() casts to the
    // whole ShimFile.
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* shim(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file);
}

// True when this operation is the one to fail.
bool fails(FaultKind kind) {
    if (!(g_state.kinds.load() & kind) || g_state.fired.load())
        return false;
    // Armed for the 3rd write, the first two pass and the third fails. After that fired stops the
    // counting, so a retry or a rollback reaches the real file.
    if (++g_state.seen == g_state.target.load()) {
        g_state.fired = true;
        return true;
    }
    return false;
}

int shim_close(sqlite3_file* f) {
    sqlite3_file* real = shim(f)->real();
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
}
int shim_read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xRead(real, buffer, amount, offset);
}
int shim_write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // The failed write returns before the real file is touched, so none of its bytes arrive.
    if (fails(kWriteFault))
        return g_state.disk_full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xWrite(real, buffer, amount, offset);
}
int shim_truncate(sqlite3_file* f, sqlite3_int64 size) {
    // Shares the count with xWrite: after two writes, a truncate is operation 3. It reports an I/O
    // error whatever disk_full says.
    if (fails(kWriteFault))
        return SQLITE_IOERR_TRUNCATE;
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xTruncate(real, size);
}
int shim_sync(sqlite3_file* f, int flags) {
    if (fails(kSyncFault))
        return SQLITE_IOERR_FSYNC;
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xSync(real, flags);
}
int shim_file_size(sqlite3_file* f, sqlite3_int64* size) {
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xFileSize(real, size);
}
int shim_lock(sqlite3_file* f, int level) {
    // An I/O error rather than SQLITE_BUSY, so SQLite does not treat it as a lock held by someone
    // else and wait. Each xLock call counts, so one transaction can pass several points here.
    if (fails(kLockFault))
        return SQLITE_IOERR_LOCK;
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xLock(real, level);
}
int shim_unlock(sqlite3_file* f, int level) {
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xUnlock(real, level);
}
int shim_check_reserved_lock(sqlite3_file* f, int* out) {
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xCheckReservedLock(real, out);
}
int shim_file_control(sqlite3_file* f, int op, void* arg) {
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xFileControl(real, op, arg);
}
int shim_sector_size(sqlite3_file* f) {
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xSectorSize(real);
}
int shim_device_characteristics(sqlite3_file* f) {
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xDeviceCharacteristics(real);
}
int shim_shm_map(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xShmMap(real, page, size, extend, out);
}
int shim_shm_lock(sqlite3_file* f, int offset, int n, int flags) {
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xShmLock(real, offset, n, flags);
}
void shim_shm_barrier(sqlite3_file* f) {
    sqlite3_file* real = shim(f)->real();
    real->pMethods->xShmBarrier(real);
}
int shim_shm_unmap(sqlite3_file* f, int delete_flag) {
    sqlite3_file* real = shim(f)->real();
    return real->pMethods->xShmUnmap(real, delete_flag);
}
// No memory-mapped pages: every write of the file goes through xWrite, where it can fail.
int shim_fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // Success with a null pointer tells SQLite that the page is not mapped, and it falls back to
    // xRead.
    return SQLITE_OK;
}
int shim_unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

int shim_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
    ShimFile* file = shim(f);
    sqlite3_file* real = file->real();
    // Clears pMethods along with the rest, so that a real open which fails before setting it
    // leaves null there, not leftover memory.
    std::memset(real, 0, std::size_t(g_real->szOsFile));
    // The real VFS is passed in place of the shim's. Its xOpen fills only the part of the
    // allocation behind our header.
    const int rc = g_real->xOpen(g_real, name, real, flags, out_flags);
    // SQLite calls xClose even after a failed open when pMethods is set.
    f->pMethods = real->pMethods ? &g_methods : nullptr;
    return rc;
}

} // namespace

FaultyVfs& FaultyVfs::install() {
    static FaultyVfs vfs;
    // The initialiser of a static runs once, so later calls do not register again or take the shim
    // itself for the real VFS.
    static const bool registered = [] {
        g_real = sqlite3_vfs_find(nullptr);
        // The copy keeps the real VFS's other functions, deleting files among them, so those calls
        // are neither counted nor failed.
        g_shim = *g_real;
        g_shim.zName = "tapwright-faulty";
        // SQLite allocates this many bytes for each file: our header and the real file object
        // after it.
        g_shim.szOsFile = int(sizeof(ShimFile)) + g_real->szOsFile;
        g_shim.xOpen = shim_open;
        g_shim.pNext = nullptr;

        std::memset(&g_methods, 0, sizeof g_methods);
        // Version 3 is what lets SQLite use the shared-memory and fetch entries below.
        g_methods.iVersion = 3;
        g_methods.xClose = shim_close;
        g_methods.xRead = shim_read;
        g_methods.xWrite = shim_write;
        g_methods.xTruncate = shim_truncate;
        g_methods.xSync = shim_sync;
        g_methods.xFileSize = shim_file_size;
        g_methods.xLock = shim_lock;
        g_methods.xUnlock = shim_unlock;
        g_methods.xCheckReservedLock = shim_check_reserved_lock;
        g_methods.xFileControl = shim_file_control;
        g_methods.xSectorSize = shim_sector_size;
        g_methods.xDeviceCharacteristics = shim_device_characteristics;
        g_methods.xShmMap = shim_shm_map;
        g_methods.xShmLock = shim_shm_lock;
        g_methods.xShmBarrier = shim_shm_barrier;
        g_methods.xShmUnmap = shim_shm_unmap;
        g_methods.xFetch = shim_fetch;
        g_methods.xUnfetch = shim_unfetch;
        return sqlite3_vfs_register(&g_shim, 1) == SQLITE_OK;
    }();
    (void)registered;
    return vfs;
}

void FaultyVfs::arm(unsigned kinds, int nth, bool disk_full) {
    // Counting is off while the other fields change and kinds is set last, so no operation meets a
    // half-set state.
    g_state.kinds = 0;
    g_state.seen = 0;
    g_state.fired = false;
    g_state.disk_full = disk_full;
    g_state.target = nth;
    g_state.kinds = kinds;
}

void FaultyVfs::disarm() {
    // Leaves seen and fired as they were, so both can still be read afterwards.
    g_state.kinds = 0;
}

int FaultyVfs::seen() const {
    return g_state.seen;
}

bool FaultyVfs::fired() const {
    return g_state.fired;
}

int run_fault_points(unsigned kinds, const std::function<void()>& setup,
                     const std::function<void()>& action,
                     const std::function<void(const FaultPoint&)>& check, int limit,
                     bool disk_full) {
    FaultyVfs& vfs = FaultyVfs::install();
    for (int n = 1; n <= limit; ++n) {
        // Runs disarmed, so the writes of the setup itself are not counted.
        setup();
        vfs.arm(kinds, n, disk_full);
        action();
        const bool fired = vfs.fired();
        vfs.disarm();
        check({n, fired});
        // An action with 5 operations fails at n = 1 to 5 and runs through at n = 6, which returns
        // 5.
        if (!fired)
            return n - 1;
        // The first broken point is the one worth reading; the rest would only repeat it.
        if (QTest::currentTestFailed())
            return n;
    }
    return limit;
}

QString copy_as_after_a_crash(const QString& file, const QString& folder) {
    // Deletes everything in the folder, also because QFile::copy does not overwrite an existing
    // file.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString copy = folder + QStringLiteral("/TPW77.ROL");
    QFile::copy(file, copy);
    // SQLite looks for the journal under the database's name plus this suffix, so it has to follow
    // the copy's name to be rolled back on opening.
    if (QFile::exists(file + QStringLiteral("-journal")))
        QFile::copy(file + QStringLiteral("-journal"), copy + QStringLiteral("-journal"));
    return copy;
}

void limit_pages_to_current(const QSqlDatabase& connection) {
    QSqlQuery query(connection);
    QVERIFY(query.exec(QStringLiteral("PRAGMA page_count")) && query.next());
    const int pages = query.value(0).toInt();
    query.finish();
    // At 12 pages, a write that needs a 13th fails as on a full disk, while changes within the
    // existing pages still pass.
    QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
}

void lift_page_limit(const QSqlDatabase& connection) {
    QSqlQuery query(connection);
    // The limit belongs to the connection and is not stored in the file, so this needs the
    // connection that was limited.
    QVERIFY(query.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
}

void run_at_file_size_limit(qint64 bytes, const std::function<void()>& action) {
    rlimit old_limit{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    // By default the signal ends the process; ignored, it lets the write return an error.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_limit;
    // Only the soft limit is lowered, since an ordinary process could not raise a lowered hard
    // limit again.
    limit.rlim_cur = rlim_t(bytes);
    const bool limited = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    if (limited)
        action();
    // Put back before QVERIFY2, which returns on failure, and before the signal handler, so no
    // write meets the low limit with the default handler in place.
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    QVERIFY2(limited, "the file-size limit could not be set");
}

} // namespace testing_support
