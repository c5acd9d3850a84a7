#include "platform/qt/PdfFile.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include <zlib.h>

#include "model/LargeMemory.h"

namespace orbisk {

PdfFile::PdfFile() { Bytes_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }

int PdfFile::Reserve() {
  Offsets_.push_back(0);
  return static_cast<int>(Offsets_.size() - 1);
}

void PdfFile::Object(int number, std::string_view body) {
  Offsets_[static_cast<std::size_t>(number)] = Bytes_.size();
  Bytes_ += std::to_string(number);
  Bytes_ += " 0 obj\n";
  Bytes_ += body;
  Bytes_ += "\nendobj\n";
}

struct PdfPacker::State {
  z_stream Zlib{};
};

PdfPacker::PdfPacker() : State_(std::make_unique<State>()) {
  if (deflateInit(&State_->Zlib, 1) != Z_OK) throw std::bad_alloc();
}

PdfPacker::~PdfPacker() { deflateEnd(&State_->Zlib); }

void PdfPacker::Deflate(int flush) {
  z_stream& z = State_->Zlib;
  constexpr std::size_t Room = 1 << 16;
  int result = Z_OK;
  do {
    const std::size_t had = Packed_.size();
    // Doubled in huge pages: the stream of 10^7 markers is 180 MB.
    if (had + Room > Packed_.capacity())
      ReserveLarge(Packed_, std::max(had + Room, 2 * Packed_.capacity()));
    Packed_.resize(had + Room);
    z.next_out = reinterpret_cast<Bytef*>(Packed_.data() + had);
    z.avail_out = static_cast<uInt>(Room);
    result = deflate(&z, flush);
    Packed_.resize(had + Room - z.avail_out);
    if (result == Z_STREAM_ERROR) throw std::bad_alloc();
  } while (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

void PdfPacker::Add(std::string_view data) {
  z_stream& z = State_->Zlib;
  while (!data.empty()) {
    // zlib counts in 32 bits.
    const std::size_t part = std::min<std::size_t>(data.size(), 1u << 30);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(part);
    Deflate(Z_NO_FLUSH);
    data.remove_prefix(part);
  }
}

const std::string& PdfPacker::Finish() {
  State_->Zlib.avail_in = 0;
  Deflate(Z_FINISH);
  return Packed_;
}

void PdfFile::Stream(int number, std::string_view dictionary, std::string_view data) {
  PdfPacker packer;
  packer.Add(data);
  PackedStream(number, dictionary, packer.Finish());
}

void PdfFile::PackedStream(int number, std::string_view dictionary, std::string_view zlib) {
  Offsets_[static_cast<std::size_t>(number)] = Bytes_.size();
  ReserveLarge(Bytes_, Bytes_.size() + zlib.size() + dictionary.size() + 128);
  Bytes_ += std::to_string(number);
  Bytes_ += " 0 obj\n<<";
  Bytes_ += dictionary;
  Bytes_ += " /Length ";
  Bytes_ += std::to_string(zlib.size());
  Bytes_ += " /Filter /FlateDecode >>\nstream\n";
  Bytes_ += zlib;
  Bytes_ += "\nendstream\nendobj\n";
}

const std::string& PdfFile::Finish(int root, int info) {
  const std::size_t xref = Bytes_.size();
  Bytes_ += "xref\n0 " + std::to_string(Offsets_.size()) + "\n0000000000 65535 f \n";
  char line[24];
  for (std::size_t k = 1; k < Offsets_.size(); ++k) {
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", Offsets_[k]);
    Bytes_ += line;
  }
  Bytes_ += "trailer\n<< /Size " + std::to_string(Offsets_.size()) + " /Root " +
            std::to_string(root) + " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
            std::to_string(xref) + "\n%%EOF\n";
  return Bytes_;
}

}  // namespace orbisk
