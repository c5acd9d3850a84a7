#pragma once
// The object structure of a PDF file: numbered objects, streams compressed
// at zlib level 1 (several times faster than the default level, for files a
// fifth larger), the cross-reference table and trailer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

class PdfFile {
 public:
  PdfFile();
  // A number for an object written later.
  int Reserve();
  // Writes object `number` with the dictionary or value `body`.
  void Object(int number, std::string_view body);
  // Writes object `number` as a compressed stream; `dictionary` holds the
  // entries besides /Length and /Filter (may be empty).
  void Stream(int number, std::string_view dictionary, std::string_view data);
  // The cross-reference table and trailer; the file is complete after it.
  const std::string& Finish(int root, int info);

 private:
  std::string Bytes_;
  std::vector<std::size_t> Offsets_{0};  // object 0 is the free list's head
};

}  // namespace orbisk
