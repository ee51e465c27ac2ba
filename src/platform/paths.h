#pragma once
// Where the program's files live on this desktop.
#include <QString>

namespace platform {

// A folder written the way the program names its places, turned into a folder of this desktop
// with a trailing slash: empty text is the current directory (empty result); "C:\POURBOOK\" is
// the user's data folder for the program, $XDG_DATA_HOME/pourbook/ (by default
// ~/.local/share/pourbook/).
QString native_folder(const QString& folder_text);

// A file that ships with the program in share/tapwright/, found from the executable's folder as
// the install layout has it (the build tree is laid out the same way).
QString program_data_path(const QString& name);

// The pristine bundled database that ships with the program (share/tapwright/TPW77.ROL, found
// from the executable's folder as the install layout has it), or empty text when it is not there.
QString pristine_database_path();

} // namespace platform
