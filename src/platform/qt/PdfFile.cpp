/*
 * Builds a PDF as a list of text parts with packed stream pieces between them, and tracks each
 * object's byte offset for the cross-reference table. Objects and stream heads are appended to the
 * last text part. Size adds the bytes of all earlier parts (Before_) to that text's length, so
 * offsets stay right even though packed pieces are never copied in. PdfPacker deflates raw into a
 * growing list of pieces and writes the zlib header and Adler-32 trailer itself, taking ready
 * pieces from a PieceRoom when one is set. Finish writes the xref and trailer and returns views of
 * every part in file order.
 */
#include "platform/qt/PdfFile.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include <zlib.h>

#include "model/LargeMemory.h"
#include "platform/qt/Adler32.h"

namespace orbisk {

// The header and a binary comment line form the first text part, and their size counts toward
// every later offset.
PdfFile::PdfFile() { Texts_.emplace_back("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"); }

// Numbers are handed out in order from 1, because object 0 already holds the free list's head. The
// offset stays 0 until Object, Stream or PackedStream writes that number.
int PdfFile::Reserve() {
  Offsets_.push_back(0);
  return static_cast<int>(Offsets_.size() - 1);
}

// The offset is recorded before anything is appended, so the xref entry points at the line that
// opens the object.
void PdfFile::Object(int number, std::string_view body) {
  Offsets_[static_cast<std::size_t>(number)] = Size();
  Tail() += std::to_string(number);
  Tail() += " 0 obj\n";
  Tail() += body;
  Tail() += "\nendobj\n";
}

struct PdfPacker::State {
  z_stream Zlib{};
};

namespace {

// Pieces grow from small (font streams) to a few megabytes (content).
constexpr std::size_t FirstPiece = 1 << 16, LargestPiece = 1 << 23;

// The piece is reserved and resized at once, so deflate has its full length to write into; Finish
// cuts the last piece down to the bytes used.
std::string FreshPiece(std::size_t size) {
  std::string piece;
  ReserveLarge(piece, size);
  piece.resize(size);
  return piece;
}

std::size_t SizeOf(const PackedPieces& pieces) {
  std::size_t size = 0;
  for (const std::string& piece : pieces) size += piece.size();
  return size;
}

}  // namespace

// The lock is held only to check and to store, so the large allocation happens outside it and Take
// is not kept waiting meanwhile.
void PieceRoom::Prepare() {
  {
    const std::lock_guard<std::mutex> hold(Lock_);
    if (!Ready_.empty()) return;
  }
  std::string piece = FreshPiece(LargestPiece);
  const std::lock_guard<std::mutex> hold(Lock_);
  Ready_ = std::move(piece);
}

// Swapping leaves Ready_ empty, so each prepared piece is handed out at most once.
std::string PieceRoom::Take() {
  std::string piece;
  const std::lock_guard<std::mutex> hold(Lock_);
  piece.swap(Ready_);
  return piece;
}

// The deflate data is made raw and framed here, so that the checksum is
// summed by Adler32 rather than by zlib: the bytes are those of zlib's own
// framing (the header of level 1 with a 32 KB window).
PdfPacker::PdfPacker() : State_(std::make_unique<State>()) {
  // Window bits of -15 give raw deflate with no zlib header or trailer. Level 1 and memory level 8
  // match the header bytes written below.
  if (deflateInit2(&State_->Zlib, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  // The first piece begins with the two header bytes, and Used_ counts them as already written.
  NewPiece();
  Packed_.back()[0] = '\x78';
  Packed_.back()[1] = '\x01';
  Used_ = 2;
}

PdfPacker::~PdfPacker() { deflateEnd(&State_->Zlib); }

// A room piece, when ready, is always the largest size. Otherwise sizes double from 64 KB up to 8
// MB (64 KB, 128 KB, and so on), so a font stream wastes little and a content stream needs few
// pieces.
void PdfPacker::NewPiece() {
  std::string piece = Room_ != nullptr ? Room_->Take() : std::string();
  if (piece.empty()) {
    piece = FreshPiece(Packed_.empty() ? FirstPiece
                                       : std::min(2 * Packed_.back().size(), LargestPiece));
  }
  Packed_.push_back(std::move(piece));
  Used_ = 0;
}

// The loop repeats while deflate fills the piece completely, since more output may be pending.
// When finishing, it also repeats until zlib reports the stream's end. A full piece gets a
// successor before the next call, and Used_ is recomputed from avail_out after each one.
void PdfPacker::Deflate(int flush) {
  z_stream& z = State_->Zlib;
  int result = Z_OK;
  do {
    if (Used_ == Packed_.back().size()) NewPiece();
    std::string& piece = Packed_.back();
    z.next_out = reinterpret_cast<Bytef*>(piece.data() + Used_);
    z.avail_out = static_cast<uInt>(piece.size() - Used_);
    result = deflate(&z, flush);
    Used_ = piece.size() - z.avail_out;
    if (result == Z_STREAM_ERROR) throw std::bad_alloc();
  } while (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

void PdfPacker::Add(std::string_view data) {
  // The running checksum covers the uncompressed data, as zlib's trailer requires.
  Sum_ = Adler32(Sum_, data);
  Pack(data);
}

void PdfPacker::Add(std::string_view data, std::uint32_t sum) {
  // adler32_combine joins the running sum with the caller's sum of this data, given the data's
  // length, giving the same result as summing in one pass.
  Sum_ = static_cast<std::uint32_t>(adler32_combine(Sum_, sum, static_cast<z_off_t>(data.size())));
  Pack(data);
}

void PdfPacker::Pack(std::string_view data) {
  z_stream& z = State_->Zlib;
  while (!data.empty()) {
    // zlib counts in 32 bits.
    const std::size_t part = std::min<std::size_t>(data.size(), 1u << 30);
    // deflate only reads next_in; the const_cast exists only to fit zlib's non-const pointer type.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(part);
    Deflate(Z_NO_FLUSH);
    data.remove_prefix(part);
  }
}

// A second call returns the same pieces without deflating again. The last piece is cut to the
// bytes written, then the Adler-32 is appended high byte first, which completes zlib's framing.
const PackedPieces& PdfPacker::Finish() {
  if (Finished_) return Packed_;
  State_->Zlib.avail_in = 0;
  Deflate(Z_FINISH);
  Packed_.back().resize(Used_);
  for (const int shift : {24, 16, 8, 0}) Packed_.back() += static_cast<char>(Sum_ >> shift);
  Finished_ = true;
  return Packed_;
}

// /Length is the packed byte count, and the data follows straight after the stream keyword's
// newline.
void PdfFile::StreamHead(int number, std::string_view dictionary, std::size_t length) {
  Offsets_[static_cast<std::size_t>(number)] = Size();
  Tail() += std::to_string(number);
  Tail() += " 0 obj\n<<";
  Tail() += dictionary;
  Tail() += " /Length ";
  Tail() += std::to_string(length);
  Tail() += " /Filter /FlateDecode >>\nstream\n";
}

// Small streams (fonts) are copied into the file's text.
void PdfFile::Stream(int number, std::string_view dictionary, std::string_view data) {
  // Each call packs with a fresh packer, so every stream is a complete zlib stream of its own.
  PdfPacker packer;
  packer.Add(data);
  const PackedPieces& zlib = packer.Finish();
  StreamHead(number, dictionary, SizeOf(zlib));
  for (const std::string& piece : zlib) Tail() += piece;
  Tail() += "\nendstream\nendobj\n";
}

void PdfFile::PackedStream(int number, std::string_view dictionary, const PackedPieces& zlib) {
  const std::size_t length = SizeOf(zlib);
  StreamHead(number, dictionary, length);
  // Between_ is padded with nulls so that the slot of the text holding this head receives these
  // pieces; a new text part then begins after them. Before_ grows by that text and the packed
  // length, which keeps Size() equal to the file's byte count so far.
  Between_.resize(Texts_.size() - 1);
  Between_.push_back(&zlib);
  Before_ += Tail().size() + length;
  Texts_.emplace_back("\nendstream\nendobj\n");
}

std::vector<std::string_view> PdfFile::Finish(int root, int info) {
  // The xref's own offset is taken before the table is appended, because startxref must point at
  // it.
  const std::size_t xref = Size();
  Tail() += "xref\n0 " + std::to_string(Offsets_.size()) + "\n0000000000 65535 f \n";
  char line[24];
  for (std::size_t k = 1; k < Offsets_.size(); ++k) {
    // Each entry is exactly 20 bytes (ten-digit offset, space, generation 00000, space, n, space,
    // newline), as the cross-reference format requires.
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", Offsets_[k]);
    Tail() += line;
  }
  Tail() += "trailer\n<< /Size " + std::to_string(Offsets_.size()) + " /Root " +
            std::to_string(root) + " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
            std::to_string(xref) + "\n%%EOF\n";
  std::vector<std::string_view> parts;
  // Each text part is followed by the pieces stored in its Between_ slot, which restores the order
  // in which they were written.
  for (std::size_t k = 0; k < Texts_.size(); ++k) {
    parts.emplace_back(Texts_[k]);
    if (k < Between_.size() && Between_[k] != nullptr)
      for (const std::string& piece : *Between_[k]) parts.emplace_back(piece);
  }
  return parts;
}

}  // namespace orbisk
