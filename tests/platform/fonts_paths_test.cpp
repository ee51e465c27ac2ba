// The design fonts mapped to the installed families, and the stored folders made native.
#include "platform/fonts.h"
#include "platform/paths.h"

#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks two translations: a design font name to an installed family, and a stored Windows folder
// to a native path. font_mapping() looks at the mapped name first and then at the font Qt really
// finds, since Qt quietly replaces a family that is not installed. native_folder() points
// XDG_DATA_HOME at a temporary directory for the length of one call, because some rows expect
// their folder under it.
class FontsPathsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void font_mapping_data();
    void font_mapping();
    void native_folder_data();
    void native_folder();
};

void FontsPathsTest::font_mapping_data() {
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("Courier New") << "Courier New"
                                 << "Liberation Mono";
    QTest::newRow("Century Schoolbook") << "Century Schoolbook"
                                        << "C059";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("Wingdings") << "Wingdings"
                               << "DejaVu Sans";
    QTest::newRow("unknown name") << "DejaVu Serif"
                                  << "DejaVu Serif";
}

void FontsPathsTest::font_mapping() {
    QFETCH(QString, design);
    QFETCH(QString, family);
    QCOMPARE(platform::mapped_family(design), family);

    const QFont font = platform::design_font(design, 7.8, true, true);
    const QFontInfo info(font);
    // fontconfig names the URW face "C059 [UKWN]".
    QVERIFY2(info.family().startsWith(family), qPrintable(info.family()));
    QVERIFY(info.bold());
    QVERIFY(info.italic());
    QCOMPARE(font.pointSizeF(), 7.8);
}

void FontsPathsTest::native_folder_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("in_data_home");
    QTest::addColumn<QString>("expected");
    QTest::newRow("current directory") << ""
                                       << ""
                                       << "";
    QTest::newRow("second folder") << "C:\\POURBOOK\\"
                                   << "/pourbook/"
                                   << "";
    QTest::newRow("second folder, other case, no slash") << "c:\\PourBook"
                                                         << "/pourbook/"
                                                         << "";
    QTest::newRow("any other folder") << "D:\\BAR\\TABS"
                                      << ""
                                      << "D:/BAR/TABS/";
}

void FontsPathsTest::native_folder() {
    QFETCH(QString, text);
    QFETCH(QString, in_data_home);
    QFETCH(QString, expected);
    QTemporaryDir data_home;
    QVERIFY(data_home.isValid());
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data_home.path().toLocal8Bit());
    const QString folder = platform::native_folder(text);
    // Put back before anything is compared, because a failing QCOMPARE returns at once and would
    // leave the variable naming a directory that data_home deletes.
    qputenv("XDG_DATA_HOME", saved);

    // The temporary path is not known when the rows are built, so a row gives only the tail:
    // "/pourbook/" is joined here to the path of data_home. QFETCH made a local copy, so the row
    // itself is not altered.
    if (!in_data_home.isEmpty())
        expected = data_home.path() + in_data_home;
    QCOMPARE(folder, expected);
}

QTEST_MAIN(FontsPathsTest)
#include "fonts_paths_test.moc"
