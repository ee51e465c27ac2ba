// The translation files against the sources: lupdate would leave every .ts file as it stands,
// every entry is translated and keeps its source's arguments and access key; and the program
// picks its language from the desktop's settings as the desktop states them.
#include "exchange/import_drinks.h"
#include "exchange/recipe_reader.h"
#include "search/search_words.h"
#include "shell/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstdio>
#include <cstring>

namespace {

const QString kSourceDir = QStringLiteral(SOURCE_DIR);

QString ts_path(const QString& language) {
    return kSourceDir + QStringLiteral("/translations/tapwright_%1.ts").arg(language);
}

QStringList text_sources() {
    QStringList files;
    QDirIterator it(kSourceDir + QStringLiteral("/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // QDirIterator promises no order, so without sorting the argument list given to lupdate would
    // differ from one file system to the next.
    files.sort();
    return files;
}

// A file that cannot be opened reads as empty, just like an empty one. The caller has to know
// beforehand that the file is there; the lupdate test does, since its QFile::copy must have
// succeeded.
QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One message element of a .ts file. The type is the attribute of its translation element and is
// empty for a finished text. A plural entry holds one string per numerusform, any other entry a
// single string.
struct Entry {
    QString context;
    QString source;
    QString type;
    bool plural = false;
    QStringList translations;
};

// An element's text; lupdate writes a control character such as "\r" as <byte value="xd"/>.
QString element_text(QXmlStreamReader& xml) {
    QString text;
    // The reader must stand on the start of the wanted element, which is the level counted here.
    // The loop ends once the matching end tag brings the depth to 0, leaving the reader there.
    // Malformed XML also ends it, because atEnd() turns true on an error.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            // The value "xd" loses its "x" and is read as hexadecimal d, which is 13, the carriage
            // return. The end tag of the byte element lowers the depth again, so the text after it
            // still belongs to the result.
            if (xml.name() == u"byte")
                text += QChar(
                    xml.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

// Reads the file in one pass and relies on the order of a .ts file: a context's name comes before
// its messages, and a message opens before its source and translation, which are written into the
// last entry. A file that cannot be opened gives an empty list.
QList<Entry> entries_of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<Entry> entries;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = element_text(xml);
        } else if (name == u"message") {
            entries.append(
                {context, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes", {}});
        } else if (name == u"source") {
            entries.last().source = element_text(xml);
        } else if (name == u"translation") {
            // The attribute has to be read before element_text moves the reader on, as attributes
            // belong to the current start tag only.
            entries.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            // The translation of a plural is left unread here, so that the loop meets its
            // numerusform children one by one. Reading it now would run all the forms together
            // into one string.
            if (!entries.last().plural)
                entries.last().translations << element_text(xml);
        } else if (name == u"numerusform") {
            entries.last().translations << element_text(xml);
        }
    }
    return entries;
}

// The arguments a text takes (%1 to %99, %n), each once.
QSet<QString> arguments_of(const QString& text) {
    // An L after the percent sign only asks for the locale's number format, so it is dropped from
    // what is found: "%1 of %L2, %1" gives %1 and %2. Being a set, the result lets a translation
    // reorder or repeat arguments.
    static const QRegularExpression argument(QStringLiteral("%L?(\\d{1,2}|n)"));
    QSet<QString> found;
    for (const auto& match : argument.globalMatch(text))
        found.insert(match.captured().remove(u'L'));
    return found;
}

// How many access keys a text marks: "&" before a character, "&&" being a plain "&".
int access_keys_of(const QString& text) {
    int keys = 0;
    // The loop stops one short of the end, so a trailing "&" marks nothing. "&File && &Edit"
    // counts 2: the F and the E, with the pair between them passed over.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&' && !text[i + 1].isSpace())
            ++keys;
        // The character after "&" is used up as well. Otherwise the second half of "&&x" would be
        // taken for a mark on the x.
        ++i;
    }
    return keys;
}

// A child run of this test: installs the translators for the desktop's languages as the
// program does and prints one of the program's texts and one of Qt's.
int print_texts(int argc, char** argv) {
    // Translators are installed on the application object, so it has to exist before the next
    // line.
    QCoreApplication app(argc, argv);
    const QString language = shell::install_translators(QLocale::system().uiLanguages());
    const QString own = QCoreApplication::translate("shell::view_drink", "Ingredients");
    const QString qt = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // The three parts are joined by "|" and compared as one line by
    // the_environment_names_the_language. An empty first part means that no translation was chosen
    // and the English of the sources shows.
    std::printf("%s|%s|%s\n", qPrintable(language), qPrintable(own), qPrintable(qt));
    return 0;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot named without that ending. Rename both together, or QFETCH finds no data.
class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lupdate_leaves_every_file_as_it_is() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QStringList sources = text_sources();
        // An empty list would point to a wrong SOURCE_DIR, and lupdate would then be judged on no
        // sources at all.
        QVERIFY(!sources.isEmpty());
        // A new language has to be added here and also to the rows of
        // every_entry_is_translated_data.
        for (const char* code : {"de", "es", "fr", "en"}) {
            const QString language = QString::fromLatin1(code);
            const QString copy = dir.filePath(QStringLiteral("tapwright_%1.ts").arg(language));
            // lupdate rewrites the file it is given, so it works on a copy and the source tree
            // stays untouched.
            QVERIFY(QFile::copy(ts_path(language), copy));
            // The options arrive as one string split at single spaces, so no option can contain a
            // space itself.
            QStringList arguments = QStringLiteral(LUPDATE_OPTIONS).split(u' ');
            // The English file holds plural forms only. Without this option lupdate would add the
            // other texts to it too.
            if (language == u"en")
                arguments << QStringLiteral("-pluralonly");
            // The sources include each other from src/, as the build does.
            arguments << QStringLiteral("-silent") << QStringLiteral("-I")
                      << kSourceDir + QStringLiteral("/src") << sources << QStringLiteral("-ts")
                      << copy;
            QProcess lupdate;
            lupdate.start(QStringLiteral(LUPDATE), arguments);
            // This is also false when lupdate cannot be started, so a wrong LUPDATE path fails
            // here and not at the exit code.
            QVERIFY(lupdate.waitForFinished(60000));
            QCOMPARE(lupdate.exitCode(), 0);
            // A warning means a text lands in the wrong context and would never be found.
            const QByteArray warnings = lupdate.readAllStandardError();
            QVERIFY2(warnings.isEmpty(), warnings.constData());
            QVERIFY2(file_bytes(copy) == file_bytes(ts_path(language)),
                     qPrintable(QStringLiteral("lupdate changes translations/tapwright_%1.ts; run "
                                               "cmake --build --preset default --target "
                                               "update_translations and translate what it adds")
                                    .arg(language)));
        }
    }

    void every_entry_is_translated_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("plural_forms");
        QTest::newRow("German") << QStringLiteral("de") << 2;
        QTest::newRow("Spanish") << QStringLiteral("es") << 2;
        QTest::newRow("French") << QStringLiteral("fr") << 2;
        QTest::newRow("English plurals") << QStringLiteral("en") << 2;
    }

    // Faults are collected over the whole file and shown together, so that one run lists all there
    // is to correct.
    void every_entry_is_translated() {
        QFETCH(QString, language);
        QFETCH(int, plural_forms);
        const QList<Entry> entries = entries_of(ts_path(language));
        // The English file may be empty, as when no text has a plural. For the other languages an
        // empty list means that the file is missing, unreadable or without messages.
        QVERIFY(!entries.isEmpty() || language == u"en");
        QStringList faults;
        for (const Entry& entry : entries) {
            const QString where = entry.context + QStringLiteral(": ") + entry.source;
            // A type such as "unfinished" or "vanished" is a fault in itself, and the checks below
            // would add nothing to it.
            if (!entry.type.isEmpty()) {
                faults << entry.type + QStringLiteral(": ") + where;
                continue;
            }
            if (entry.translations.size() != (entry.plural ? plural_forms : 1))
                faults << QStringLiteral("wrong number of forms: ") + where;
            for (const QString& text : entry.translations) {
                // For the source "%n drinks" the wanted set is %n. A first form without any
                // argument has %n added and passes, while a differing second form must contain it.
                // It follows that a plural source has to contain %n, or its first form would be
                // reported.
                QSet<QString> wanted = arguments_of(entry.source);
                QSet<QString> given = arguments_of(text);
                // A singular form may say "one" in words instead of %n.
                if (entry.plural && text == entry.translations.first())
                    given.insert(QStringLiteral("%n"));
                if (text.isEmpty())
                    faults << QStringLiteral("empty: ") + where;
                else if (wanted != given)
                    faults << QStringLiteral("arguments differ: ") + where +
                                  QStringLiteral(" -> ") + text;
                else if (access_keys_of(entry.source) != access_keys_of(text))
                    faults << QStringLiteral("access key differs: ") + where +
                                  QStringLiteral(" -> ") + text;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void desktop_languages_choose_the_language_data() {
        QTest::addColumn<QStringList>("ui_languages");
        QTest::addColumn<QString>("language");
        QTest::newRow("German, Austria") << QStringList{"de-AT", "de"} << "de";
        QTest::newRow("Spanish, Mexico") << QStringList{"es-MX", "es"} << "es";
        QTest::newRow("French, Canada") << QStringList{"fr-CA", "fr"} << "fr";
        QTest::newRow("underscore form") << QStringList{"fr_CA"} << "fr";
        // The order of the list decides: English comes first and needs no translation file, so the
        // result is empty although German follows.
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE", "de"} << "";
        QTest::newRow("unknown, then Spanish") << QStringList{"it-IT", "it", "es"} << "es";
        QTest::newRow("unknown only") << QStringList{"pl-PL", "pl"} << "";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }

    void desktop_languages_choose_the_language() {
        QFETCH(QStringList, ui_languages);
        QFETCH(QString, language);
        QCOMPARE(shell::chosen_language(ui_languages), language);
    }

    // Counts and sizes in the windows' own texts are written as the user's locale writes them.
    void numbers_follow_the_locale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("size");
        QTest::newRow("English") << "en_US"
                                 << "1234 Drinks"
                                 << "is 1.5 MB";
        QTest::newRow("German") << "de_DE"
                                << "1.234 Getränke"
                                << "ist 1,5 MB";
        QTest::newRow("Spanish") << "es_ES"
                                 << "1234 bebidas"
                                 << "ocupa 1,5 MB";
        // French groups thousands with the narrow no-break space U+202F, spelled as an escape
        // because it looks like an ordinary space in an editor.
        QTest::newRow("French") << "fr_FR" << QString::fromUtf8("1\u202f234 boissons")
                                << "fait 1,5 Mo";
    }

    void numbers_follow_the_locale() {
        QFETCH(QString, locale);
        QFETCH(QString, count);
        QFETCH(QString, size);
        // A default-constructed QLocale is the current default, kept here to be put back below.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        shell::install_translators({locale.left(2)});
        const QString caption = search::count_caption(1234, QStringLiteral("gin"));
        // 1572864 bytes are 1.5 times 1048576, so the size has a decimal and shows whether the
        // locale's point or comma is used.
        const QString problem = exchange::problems_text(
            QStringLiteral("big.json"),
            {{exchange::Problem::TooLarge, 0, QString::number(1572864), {}, 0, {}}});
        // Translators and locale are global to the process. They are put back before the checks,
        // because a failing QVERIFY2 leaves the function at once and later tests would run in the
        // wrong language.
        shell::install_translators({});
        QLocale::setDefault(before);
        QVERIFY2(caption.startsWith(count), qPrintable(caption));
        QVERIFY2(problem.contains(size), qPrintable(problem));
    }

    // The program as started from a desktop: the locale variables, LANGUAGE's list first.
    void the_environment_names_the_language_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("printed");
        QTest::newRow("LANG German, Austria")
            << QStringList{"LANG=de_AT.UTF-8"} << "de|Zutaten|Abbrechen";
        // LC_ALL outranks LANG, so Spanish wins over the English setting beside it.
        QTest::newRow("LC_ALL Spanish, Mexico")
            << QStringList{"LANG=en_US.UTF-8", "LC_ALL=es_MX.UTF-8"} << "es|Ingredientes|Cancelar";
        QTest::newRow("LC_MESSAGES French, Canada")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=fr_CA.UTF-8"}
            << "fr|Ingrédients|Annuler";
        // There is no Italian translation, so the next language in the list, French, is taken
        // before English is reached.
        QTest::newRow("LANGUAGE list")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=it:fr:en"} << "fr|Ingrédients|Annuler";
        QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << "|Ingredients|Cancel";
        QTest::newRow("Italian") << QStringList{"LANG=it_IT.UTF-8"} << "|Ingredients|Cancel";
        QTest::newRow("C") << QStringList{"LANG=C"} << "|Ingredients|Cancel";
        QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"} << "|Ingredients|Cancel";
    }

    void the_environment_names_the_language() {
        QFETCH(QStringList, environment);
        QFETCH(QString, printed);
        // The child keeps the rest of the environment, such as library paths. The four language
        // variables are removed first, so that the settings of whoever runs the test cannot show
        // through.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        // "LANG=de_AT.UTF-8" is split at its first "=" into the name LANG and the value
        // de_AT.UTF-8.
        for (const QString& setting : environment)
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess child;
        child.setProcessEnvironment(env);
        // The test starts its own executable again, since the desktop's locale is taken from the
        // environment a process starts with. The argument leads main to print_texts.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-texts")});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), printed);
    }
};

int main(int argc, char** argv) {
    // This has to come before qExec, which would reject the argument as an unknown option.
    if (argc == 2 && std::strcmp(argv[1], "--print-texts") == 0)
        return print_texts(argc, argv);
    QCoreApplication app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translations_test.moc"
