#pragma once
// The object structure of a PDF file: numbered objects, streams compressed
// at zlib level 1 (several times faster than the default level, for files a
// fifth larger), the cross-reference table and trailer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

// A compressed stream's bytes in pieces of up to a few megabytes, each
// written once: the stream of 10^7 markers is 180 MB, and copying it as it
// grew and again into the file took a second.
using PackedPieces = std::vector<std::string>;

// Room for the next packed piece, made ready (its pages touched) by the
// thread that hands the data, so that the packing thread, the slower of the
// two, spends none of its time on fresh pages.
class PieceRoom {
 public:
  // Makes a piece ready unless one is.
  void Prepare();
  // The ready piece (full size), or an empty text when none is.
  std::string Take();

 private:
  std::mutex Lock_;
  std::string Ready_;
};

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
  // The same with `sum`, the data's own Adler-32 (from 1), summed by the
  // caller: the thread handing the data has time to spare, the packing one not.
  void Add(std::string_view data, std::uint32_t sum);
  // New pieces are taken from `room` when it has one ready.
  void TakeRoomFrom(PieceRoom& room) { Room_ = &room; }
  // The zlib stream; nothing may be added after (finishing again gives it again).
  const PackedPieces& Finish();

 private:
  void Pack(std::string_view data);
  void Deflate(int flush);
  void NewPiece();
  struct State;
  std::unique_ptr<State> State_;
  PackedPieces Packed_;
  std::size_t Used_ = 0;     // of the last piece
  std::uint32_t Sum_ = 1;    // the Adler-32 of the data added
  bool Finished_ = false;
  PieceRoom* Room_ = nullptr;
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
  // The same with the data already compressed (PdfPacker::Finish); the
  // pieces are not copied, so they must outlive the file's writing.
  void PackedStream(int number, std::string_view dictionary, const PackedPieces& zlib);
  // The cross-reference table and trailer; the file is complete after it:
  // its bytes are the parts returned, in order.
  std::vector<std::string_view> Finish(int root, int info);

 private:
  void StreamHead(int number, std::string_view dictionary, std::size_t length);
  std::string& Tail() { return Texts_.back(); }
  std::size_t Size() const { return Before_ + Texts_.back().size(); }

  // The file's own texts; a stream's packed pieces come between two of them.
  std::vector<std::string> Texts_;
  std::vector<const PackedPieces*> Between_;  // after Texts_[k]
  std::size_t Before_ = 0;  // bytes before the last text
  std::vector<std::size_t> Offsets_{0};  // object 0 is the free list's head
};

}  // namespace orbisk
