#pragma once
// The help page of the script language that ships with the program.
#include <QString>

namespace orbisk {

// The installed page (share/doc/orbisk next to the program's folder) when
// there is one; otherwise the copy built into the program, written out to
// the user's cache folder. Empty when neither can be had.
QString HelpPagePath();

}  // namespace orbisk
