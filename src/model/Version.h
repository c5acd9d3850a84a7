#pragma once
// The program's version, from the project's build description.
namespace orbisk {

inline constexpr const char* OrbiskVersion = ORBISK_VERSION;

}  // namespace orbisk
