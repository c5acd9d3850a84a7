#pragma once
// Where the reader gets the files that "inc" lines name. The session's hook is
// null for the file system; a host that must not open files (the fuzz target)
// serves texts from memory instead.
#include <cstddef>
#include <string>

namespace orbisk {

class IncludeSource {
 public:
  virtual ~IncludeSource() = default;
  // Reads the file at `path` into `bytes`, at most `limit` + 1 bytes (more
  // than `limit` means the file is too large). Returns false, with the reason
  // in `error`, when it cannot be read.
  virtual bool Load(const std::string& path, std::size_t limit, std::string& bytes,
                    std::string& error) = 0;
};

}  // namespace orbisk
