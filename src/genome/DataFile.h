#pragma once
// The lines of a data file, read a piece at a time so that a file of any
// size is read in bounded memory. Gzipped files are read as they are (the
// gzip reader passes other files through unchanged). A host that must not
// open files (the fuzz target) serves the bytes from memory instead.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orbisk {

class IncludeSource;

class DataLines {
 public:
  DataLines();
  ~DataLines();
  DataLines(const DataLines&) = delete;
  DataLines& operator=(const DataLines&) = delete;

  // Opens `path` (through `host` when one is given). Refuses folders and
  // other files that are not regular (a pipe would wait for ever). False,
  // with the reason in `error`, when it cannot be read.
  bool Open(const std::string& path, IncludeSource* host, std::string& error);

  // The next line without its line end; false at the end of the file or
  // after a read error (see Error). A line longer than MaxLine is cut there
  // and the rest of it dropped.
  bool Next(std::string_view& line);
  std::int64_t LineNumber() const { return Number_; }
  const std::string& Error() const { return Error_; }

  static constexpr std::size_t MaxLine = std::size_t{1} << 20;

 private:
  bool Fill();
  bool SkipCutRest();
  // The first line end at or after At_, or Size_.
  std::size_t LineEnd() const;

  struct Gz;
  std::unique_ptr<Gz> File_;
  std::string Served_;  // the whole text when a host serves it
  // The file's pieces, not cleared before they are read into: Data_ is
  // Block_ or Served_'s bytes, Size_ of them held.
  std::unique_ptr<char[]> Block_;
  std::size_t Capacity_ = 0;
  const char* Data_ = nullptr;
  std::size_t Size_ = 0;
  std::size_t At_ = 0;  // start of the unread part
  bool End_ = false;
  bool SkipRest_ = false;  // the line returned last was cut
  std::int64_t Number_ = 0;
  std::string Error_;
};

}  // namespace orbisk
