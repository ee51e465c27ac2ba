#include "shell/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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
    const QString language = chosen_language(ui_languages);
    // English needs its own plural forms only ("1 more line", "2 more lines"); the source
    // texts are English already.
    const QString own = language.isEmpty() ? QStringLiteral("tapwright_en")
                                           : QStringLiteral("tapwright_") + language;
    if (QTranslator* translator = loaded(own, QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    if (language.isEmpty())
        return language;
    // Qt's own texts come from Debian's translations; without them Qt's dialogs stay English.
    if (QTranslator* qt = loaded(QStringLiteral("qtbase_") + language,
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return language;
}

} // namespace shell
