#pragma once
// Files served from memory to the reader, by the path it asks for.
#include <map>
#include <string>

#include "model/IncludeSource.h"

namespace orbisk {

class ServedFiles final : public IncludeSource {
 public:
  bool Load(const std::string& path, std::size_t, std::string& bytes,
            std::string& error) override {
    const auto found = Files.find(path);
    if (found == Files.end()) {
      error = "No such file or directory";
      return false;
    }
    bytes = found->second;
    return true;
  }
  std::map<std::string, std::string> Files;
};

}  // namespace orbisk
