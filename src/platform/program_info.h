#pragma once
// Facts about the program that several windows and messages state.
#include <QCoreApplication>
#include <QString>

namespace platform {

// The program's title, in the user's language; made at its use, after the translators are in.
inline QString program_title() {
    return QCoreApplication::translate("platform", "Tapwright Tobi's Drink Guide");
}

} // namespace platform
