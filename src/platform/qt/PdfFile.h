#pragma once
// The object structure of a PDF file: numbered objects, streams compressed
// at zlib level 1 (several times faster than the default level, for files a
// fifth larger), the cross-reference table and trailer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

// A stream's data compressed piece by piece (zlib, level 1): the same bytes
// as compressing it whole, without holding it whole. Pictures of millions
// of shapes have content streams of gigabytes.
class PdfPacker {
 public:
  PdfPacker();
  ~PdfPacker();
  PdfPacker(const PdfPacker&) = delete;
  PdfPacker& operator=(const PdfPacker&) = delete;
  void Add(std::string_view data);
  // The zlib stream; nothing may be added after.
  const std::string& Finish();

 private:
  void Deflate(int flush);
  struct State;
  std::unique_ptr<State> State_;
  std::string Packed_;
};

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
  // The same with the data already compressed (PdfPacker::Finish).
  void PackedStream(int number, std::string_view dictionary, std::string_view zlib);
  // The cross-reference table and trailer; the file is complete after it.
  const std::string& Finish(int root, int info);

 private:
  std::string Bytes_;
  std::vector<std::size_t> Offsets_{0};  // object 0 is the free list's head
};

}  // namespace orbisk
