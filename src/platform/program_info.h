#pragma once
// Facts about the program that several windows and messages state.
#include <QString>

namespace platform {

inline const QString kProgramTitle = QStringLiteral("Tapwright Tobi's Drink Guide");

} // namespace platform
