// The program as the Debian package installs it: started through the command of its .desktop
// file, offscreen, on a user's first start (a fresh data folder, an empty current folder). It
// copies the bundled database into the data folder, shows drink 1, and ends cleanly when the
// window manager's close is answered Yes. The installed desktop files are checked as well.
#include "test_database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// All installed paths are built from this root, so the test looks at the package's own tree and
// not at the /usr of the machine it runs on.
const QString kRoot = QStringLiteral(PACKAGE_ROOT);
// The application id names the .desktop file, the metainfo file and the icons, and is also the
// value expected for Icon and for the running program's desktop file name.
const QString kId = QStringLiteral(APP_ID);

// Reads both the .desktop file and the driver's report, since both hold one key=value pair per
// line. A file that can't be opened gives an empty map, so the caller's comparisons fail on empty
// values.
QMap<QString, QString> key_values(const QString& path) {
    QMap<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // The split is at the first equals sign, so a=b=c gives the key a with the value b=c.
        // Lines without the sign, such as group headings, or with nothing before it are passed
        // over.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The first value of a key wins: a Name or Exec in a later group of the .desktop file
        // doesn't replace the one in the main group.
        if (equals > 0 && !values.contains(line.left(equals)))
            values.insert(line.left(equals), line.mid(equals + 1));
    }
    return values;
}

// An unreadable file gives an empty array, which can't equal a real SHA-256 hash of 32 bytes.
QByteArray file_hash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class PackageFirstStartTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void installed_files_are_in_place();
    void first_start_from_the_desktop_file();
};

void PackageFirstStartTest::installed_files_are_in_place() {
    const QString share = kRoot + QStringLiteral("/usr/share/");
    QVERIFY(QFileInfo(kRoot + QStringLiteral("/usr/bin/tapwright")).isExecutable());
    QVERIFY(QFileInfo::exists(share + QStringLiteral("tapwright/TPW77.ROL")));
    QVERIFY(QFileInfo::exists(share + QStringLiteral("man/man1/tapwright.1.gz")));
    QVERIFY(QFileInfo::exists(share + QStringLiteral("metainfo/") + kId +
                              QStringLiteral(".metainfo.xml")));
    QVERIFY(QFileInfo::exists(share + QStringLiteral("icons/hicolor/scalable/apps/") + kId +
                              QStringLiteral(".svg")));
    // Both %1 marks are filled by the one argument, so 48 leads to icons/hicolor/48x48/apps.
    for (int side : {48, 128, 256}) {
        const QString png = share + QStringLiteral("icons/hicolor/%1x%1/apps/").arg(side) + kId +
                            QStringLiteral(".png");
        const QImage icon(png);
        QVERIFY2(!icon.isNull(), qPrintable(png));
        QCOMPARE(icon.size(), QSize(side, side));
        QVERIFY(icon.hasAlphaChannel());
        // Drawn, not empty: the middle of the icon is the opaque tile.
        QCOMPARE(qAlpha(icon.pixel(side / 2, side / 2)), 255);
    }

    const auto entry =
        key_values(share + QStringLiteral("applications/") + kId + QStringLiteral(".desktop"));
    // The entry names the icon by id, not by path, so it has to match the file names checked above
    // for the icon theme to find them.
    QCOMPARE(entry.value(QStringLiteral("Icon")), kId);
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("Tapwright Tobi's Drink Guide"));
}

// Runs the program once from start to exit with the driver plugin inside it, then compares the
// driver's report with the .desktop file and with the database copy left in the data folder.
void PackageFirstStartTest::first_start_from_the_desktop_file() {
    const QString pristine = kRoot + QStringLiteral("/usr/share/tapwright/TPW77.ROL");
    // Taken before the start and compared at the very end, to show that the program works on its
    // copy and leaves the installed database as it was.
    const QByteArray pristine_before = file_hash(pristine);
    const auto entry = key_values(kRoot + QStringLiteral("/usr/share/applications/") + kId +
                                  QStringLiteral(".desktop"));
    const QString command = entry.value(QStringLiteral("Exec"));
    QVERIFY(!command.isEmpty());
    // The whole Exec value is used below as a file name under /usr/bin, so an argument or field
    // code in it would become part of that name.
    QVERIFY2(!command.contains(QLatin1Char(' ')), "the program takes no arguments");

    // Three separate folders keep the checks apart: the current folder must still be empty at the
    // end, the data folder receives the database, and the report goes to a third so that it
    // disturbs neither.
    QTemporaryDir cwd;
    QTemporaryDir data_home;
    QTemporaryDir scratch;
    const QString report = scratch.filePath(QStringLiteral("report.txt"));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no display, and the redirected data folder keeps the run away
    // from the real user's data.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), data_home.path());
    // Qt finds the driver through this path and loads it at start-up because the next variable
    // names it; the program itself needs no test code.
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(DRIVER_PLUGIN_DIR));
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("first_start_driver"));
    env.insert(QStringLiteral("FIRST_START_REPORT"), report);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(cwd.path());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(kRoot + QStringLiteral("/usr/bin/") + command, {});
    QVERIFY(program.waitForStarted());
    // The driver gives up after 1500 polls of 20 ms, about 30 seconds, so a window that never
    // appears normally ends the program well before this limit of 60 seconds. The limit is for a
    // program that hangs altogether.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end");
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // The driver ends the program with code 3 when it gives up, so 0 also means that the exit
    // question was answered.
    QCOMPARE(program.exitCode(), 0);

    // Read only now, because the driver writes the report as the program quits.
    const auto seen = key_values(report);
    QVERIFY2(!seen.contains(QStringLiteral("gave_up_at_step")),
             qPrintable(seen.value(QStringLiteral("gave_up_at_step"))));
    QCOMPARE(seen.value(QStringLiteral("title")), QStringLiteral("Tapwright Tobi's Drink Guide"));
    QCOMPARE(seen.value(QStringLiteral("title_window_left")), QStringLiteral("yes"));
    QCOMPARE(seen.value(QStringLiteral("window_icon")), QStringLiteral("set"));
    // The desktop groups the window with its .desktop file by these two.
    QCOMPARE(seen.value(QStringLiteral("desktop_file_name")), kId);
    QCOMPARE(seen.value(QStringLiteral("application_name")),
             entry.value(QStringLiteral("StartupWMClass")));
    QCOMPARE(seen.value(QStringLiteral("application_version")), QStringLiteral(APP_VERSION));
    QCOMPARE(seen.value(QStringLiteral("question_title")), QStringLiteral("Exit..."));
    QCOMPARE(seen.value(QStringLiteral("question")), QStringLiteral("Exit Tapwright Tobi?"));

    // Drink 1 of the user's new copy is the drink that was on screen.
    const QString copy = data_home.filePath(QStringLiteral("pourbook/TPW77.ROL"));
    QVERIFY(QFileInfo::exists(copy));
    // Masking leaves only the read and write bits for other users, and both must be off; owner and
    // group bits are not looked at.
    QCOMPARE(QFileInfo(copy).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::Permissions());
    const auto names = testing_support::query_file(
        copy, QStringLiteral("SELECT Drink_Name FROM Rolodex WHERE Drink_Index = 1"));
    QCOMPARE(names.size(), std::size_t(1));
    // A key missing from the report also reads as an empty string, so without this check two empty
    // names would count as a match.
    QVERIFY(!names[0].toString().isEmpty());
    QCOMPARE(seen.value(QStringLiteral("drink_name")), names[0].toString());

    // Hidden entries count too, so even a dot file left in the current folder fails the test.
    QVERIFY(QDir(cwd.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QCOMPARE(file_hash(pristine), pristine_before);
}

// The windows live in the other process, so this one needs only a QCoreApplication; QImage works
// without a GUI application.
QTEST_GUILESS_MAIN(PackageFirstStartTest)
#include "package_first_start_test.moc"
