#include "script/DataFileName.h"

#include <filesystem>
#include <system_error>

namespace orbisk {
namespace {

namespace fs = std::filesystem;

fs::path AbsoluteFolder(std::string_view folder) {
  std::error_code error;
  const fs::path path = folder.empty() ? fs::current_path(error)
                                       : fs::absolute(fs::path(std::string(folder)), error);
  return path.lexically_normal();
}

// Whether the two share a folder below the root: a name climbing up to the
// root and down again is no more portable than the absolute one.
bool ShareAFolder(const fs::path& a, const fs::path& b) {
  if (a.root_path() != b.root_path()) return false;
  const fs::path ra = a.relative_path(), rb = b.relative_path();
  return !ra.empty() && !rb.empty() && *ra.begin() == *rb.begin();
}

}  // namespace

std::string RelocatedFileName(std::string_view name, std::string_view readFolder,
                              std::string_view writeFolder) {
  const fs::path file{std::string(name)};
  if (name.empty() || file.is_absolute()) return std::string(name);
  const fs::path data = (AbsoluteFolder(readFolder) / file).lexically_normal();
  const fs::path folder = AbsoluteFolder(writeFolder);
  const fs::path relative = data.lexically_relative(folder);
  if (relative.empty() || !ShareAFolder(data, folder)) return data.generic_string();
  if (relative == file.lexically_normal()) return std::string(name);
  return relative.generic_string();
}

}  // namespace orbisk
