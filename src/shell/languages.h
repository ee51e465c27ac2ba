#pragma once
// The program speaks the desktop's language where it has a translation (German, Spanish,
// French); every other language, C and POSIX included, gets the English source texts.
#include <QString>
#include <QStringList>

namespace shell {

// The language the program speaks for the desktop's list of preferred languages
// (QLocale::uiLanguages(), best first): "de", "es" or "fr", or an empty text for English.
// The first entry that names a language the program knows decides; English is one of them.
QString chosen_language(const QStringList& ui_languages);

// Installs the program's own translation and Qt's (message box buttons, file dialog, print
// preview) for that list, or only the English plural forms, in place of those it installed
// before. Call after the application object exists and before the first window is made.
// Returns the chosen language.
QString install_translators(const QStringList& ui_languages);

} // namespace shell
