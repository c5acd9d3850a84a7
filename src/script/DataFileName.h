#pragma once
// The name a written script gives a data file that a track block read: the
// reader takes a relative name from the folder of the text the block was in
// (the script or an include file), so a script written into another folder
// names the file from there.
#include <string>
#include <string_view>

namespace orbisk {

// `name` as read from `readFolder`, seen from `writeFolder` (an empty folder
// is the working folder): unchanged when it is absolute or names the same
// file from there, else relative to `writeFolder`, or absolute when the two
// share no folder below the root (or lie on different drives).
std::string RelocatedFileName(std::string_view name, std::string_view readFolder,
                              std::string_view writeFolder);

}  // namespace orbisk
