#include "shell/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <array>

namespace shell {

namespace {

constexpr std::array<QStringView, 4> kKnown{u"en", u"de", u"es", u"fr"};

// "de-AT", "de_AT", "de" and "DE" all name German.
QString primary_language(const QString& tag) {
    qsizetype end = 0;
    while (end < tag.size() && tag[end].isLetter())
        ++end;
    return tag.left(end).toLower();
}

// The translators this program installed, so that a second call replaces them.
QList<QPointer<QTranslator>>& installed() {
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

QTranslator* loaded(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QString chosen_language(const QStringList& ui_languages) {
    for (const QString& tag : ui_languages) {
        const QString language = primary_language(tag);
        for (QStringView known : kKnown) {
            if (language == known)
                return language == u"en" ? QString() : language;
        }
    }
    return {};
}

QString install_translators(const QStringList& ui_languages) {
    for (const QPointer<QTranslator>& translator : std::as_const(installed())) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();

    QString language = chosen_language(ui_languages);
    // English needs its own plural forms only ("1 more line", "2 more lines"); the source
    // texts are English already, and so are Qt's.
    QStringList names{language.isEmpty() ? QStringLiteral("tapwright_en")
                                         : QStringLiteral("tapwright_") + language};
    QStringList folders{QStringLiteral(":/i18n")};
    if (!language.isEmpty()) {
        // Qt's own texts come from Debian's translations; without them Qt's dialogs stay
        // English.
        names << QStringLiteral("qtbase_") + language;
        folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (QTranslator* translator = loaded(names[i], folders[i])) {
            QCoreApplication::installTranslator(translator);
            installed() << translator;
        }
    }
    return language;
}

} // namespace shell
