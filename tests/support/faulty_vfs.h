#pragma once
// An SQLite VFS over the system's default one that, once armed, fails the Nth write, sync or
// lock of any file (the drink file, its journal), once. Registered as the default VFS, it
// sits under Qt's SQLite driver too, which uses the same system library. run_fault_points
// drives any write action through every point at which it can fail.
#include "scripted_dialogs.h"

#include <QFile>
#include <QString>
#include <QtTest>
#include <functional>

class QSqlDatabase;

namespace testing_support {

enum FaultKind : unsigned {
    kWriteFault = 1, // xWrite and xTruncate
    kSyncFault = 2,  // xSync
    kLockFault = 4,  // xLock
    kAnyFault = kWriteFault | kSyncFault | kLockFault,
};

class FaultyVfs {
public:
    // Registers the shim as the default VFS the first time; every connection opened after
    // that goes through it.
    static FaultyVfs& install();

    // From now on, counts the operations of the given kinds and fails the nth (1 is the next
    // one). A failed write reports a full disk when disk_full is set, else an I/O error.
    void arm(unsigned kinds, int nth, bool disk_full = false);
    void disarm();

    // Operations of the armed kinds seen since arm(), and whether the failure was given.
    int seen() const;
    bool fired() const;

private:
    FaultyVfs() = default;
};

struct FaultPoint {
    int n;      // which operation failed
    bool fired; // false once the action ran to its end without reaching point n
};

// For n = 1, 2, ...: setup() makes a fresh start, the nth operation of the given kinds is set
// to fail, action() runs, the shim is disarmed and check(point) looks at what was left. Ends
// after the first n the action completes without reaching (check sees that run too), or at
// limit, or at the first point whose check fails the running test. Returns the number of
// points that failed.
int run_fault_points(unsigned kinds, const std::function<void()>& setup,
                     const std::function<void()>& action,
                     const std::function<void(const FaultPoint&)>& check, int limit = 400,
                     bool disk_full = false);

// The file as a power cut right now would leave it, its journal with it, copied into `folder`
// (emptied first) so that it can be opened apart. Returns the copy's path.
QString copy_as_after_a_crash(const QString& file, const QString& folder);

// Other ways a write fails. The connection's file may grow no more pages than it has now, or
// again by a million; a failed query fails the running test.
void limit_pages_to_current(const QSqlDatabase& connection);
void lift_page_limit(const QSqlDatabase& connection);

// Runs action() with the process's file-size limit at `bytes` (a write past it fails rather
// than raising SIGXFSZ), then puts the old limit back.
void run_at_file_size_limit(qint64 bytes, const std::function<void()>& action);

// After a write through a window, the file closed: read(file) gives `now`; the copy made
// before the write, read the same way, gives `before`, or there is none and the user was
// warned of that; no half-made copy is left.
template <class Read, class Contents>
void compare_file_and_copy(const QString& file, const ScriptedDialogs& boxes, Read read,
                           const Contents& now, const Contents& before) {
    const QString backup = file + QStringLiteral(".bak");
    QCOMPARE(read(file), now);
    if (QFile::exists(backup))
        QCOMPARE(read(backup), before);
    else
        QVERIFY(told(boxes, QStringLiteral("A copy of the drink database"),
                     platform::MessageIcon::Warning));
    QVERIFY(!QFile::exists(backup + QStringLiteral("-new")));
}

} // namespace testing_support
