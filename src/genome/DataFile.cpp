#include "genome/DataFile.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "model/IncludeSource.h"

namespace orbisk {
namespace {

// Below the allocator's mapping threshold, so that the pieces of one track
// after another reuse memory instead of faulting in fresh pages.
constexpr std::size_t Piece = std::size_t{1} << 16;

bool RegularFile(const std::string& path, std::string& error) {
  std::error_code code;
  const auto status = std::filesystem::status(path, code);
  if (code) {
    error = code == std::errc::no_such_file_or_directory ? "No such file or directory"
                                                          : code.message();
    return false;
  }
  if (std::filesystem::is_directory(status)) error = "it is a folder";
  else if (!std::filesystem::is_regular_file(status)) error = "it is not a regular file";
  return error.empty();
}

}  // namespace

struct DataLines::Gz {
  gzFile File = nullptr;
  ~Gz() {
    if (File != nullptr) gzclose(File);
  }
};

DataLines::DataLines() = default;
DataLines::~DataLines() = default;

bool DataLines::Open(const std::string& path, IncludeSource* host, std::string& error) {
  if (host != nullptr) {
    // A served text is small by the host's own limit; it is taken whole.
    if (!host->Load(path, std::size_t{1} << 26, Served_, error)) return false;
    Data_ = Served_.data();
    Size_ = Served_.size();
    End_ = true;
    return true;
  }
  if (!RegularFile(path, error)) return false;
  File_ = std::make_unique<Gz>();
  File_->File = gzopen(path.c_str(), "rb");
  if (File_->File == nullptr) {
    error = errno != 0 ? std::strerror(errno) : "cannot be opened";
    return false;
  }
  gzbuffer(File_->File, 1 << 15);
  return true;
}

// Moves the unread part to the front and appends the next piece.
bool DataLines::Fill() {
  if (End_ || File_ == nullptr) return false;
  const std::size_t had = Size_ - At_;
  if (had + Piece > Capacity_) {
    auto bigger = std::make_unique_for_overwrite<char[]>(had + Piece);
    if (had > 0) std::memcpy(bigger.get(), Block_.get() + At_, had);
    Block_ = std::move(bigger);
    Capacity_ = had + Piece;
  } else if (had > 0 && At_ > 0) {
    std::memmove(Block_.get(), Block_.get() + At_, had);
  }
  Data_ = Block_.get();
  At_ = 0;
  Size_ = had;
  const int got = gzread(File_->File, Block_.get() + had, static_cast<unsigned>(Piece));
  if (got < 0) {
    int code = 0;
    Error_ = gzerror(File_->File, &code);
  }
  Size_ += static_cast<std::size_t>(got > 0 ? got : 0);
  if (got <= 0) End_ = true;
  return got > 0;
}

std::size_t DataLines::LineEnd() const {
  const void* end = At_ < Size_ ? std::memchr(Data_ + At_, '\n', Size_ - At_) : nullptr;
  return end == nullptr ? Size_ : static_cast<std::size_t>(static_cast<const char*>(end) - Data_);
}

// Drops the rest of a cut line, up to and including its line end.
bool DataLines::SkipCutRest() {
  while (SkipRest_) {
    const std::size_t end = LineEnd();
    if (end < Size_) {
      At_ = end + 1;
      SkipRest_ = false;
    } else {
      At_ = Size_;
      if (!Fill()) return false;
    }
  }
  return true;
}

bool DataLines::Next(std::string_view& line) {
  if (!SkipCutRest()) return false;
  for (;;) {
    const std::size_t end = LineEnd();
    const bool whole = end < Size_;
    if (whole || Size_ - At_ >= MaxLine || (End_ && At_ < Size_)) {
      line = std::string_view(Data_ + At_, std::min(end - At_, MaxLine));
      ++Number_;
      At_ = whole ? end + 1 : At_ + line.size();
      SkipRest_ = !whole;
      return true;
    }
    if (!Fill() && At_ >= Size_) return false;
  }
}

}  // namespace orbisk
