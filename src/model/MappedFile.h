#pragma once
// A regular file read where the system keeps it: mapped into memory rather
// than copied. A script of 166 MB then costs no fresh memory at all, where
// reading it took a third of a second in page faults alone.
#include <cstddef>
#include <string>
#include <string_view>

#include "model/FileBytes.h"

namespace orbisk {

class MappedFile {
 public:
  MappedFile() = default;
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  MappedFile(MappedFile&& other) noexcept;
  MappedFile& operator=(MappedFile&& other) noexcept;
  ~MappedFile();

  // Maps the regular file at `path` of at most `limit` bytes (an empty file
  // maps to no bytes). False with the reason in `fault` as ReadRegularFile
  // gives it; a file that cannot be mapped sets no fault, so that the caller
  // reads it instead.
  bool Map(const std::string& path, std::size_t limit, FileFault& fault);
  std::string_view Bytes() const { return {Data_, Size_}; }

  // A file cut short by someone else while mapped would end the program by
  // a bus error when its lost pages are read. From this call on, such an end
  // says so on standard error ("PROGRAM: a script file became shorter while
  // it was read") and exits with status 2.
  static void ReportCutFiles(const char* program);

 private:
  void Unmap();
  const char* Data_ = nullptr;
  std::size_t Size_ = 0;
};

}  // namespace orbisk
