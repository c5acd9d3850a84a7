#pragma once
// Reading the files and streams the program takes text from. Only regular
// files are opened: a FIFO or a device would block or never end, so they are
// refused before a byte is read. Reading stops at a byte limit as the bytes
// arrive; a size reported up front is only a hint.
#include <cstddef>
#include <cstdio>
#include <string>

namespace orbisk {

// Why a file was not read. `Text` says it in words for a message, e.g.
// "it is a FIFO (named pipe), not a file".
struct FileFault {
  bool TooLarge = false;  // more than the limit: `bytes` holds limit + 1 of them
  std::string Text;
};

// The regular file at `path` opened for reading: its descriptor, or -1
// with the reason in `fault` (not a regular file, cannot be opened).
int OpenRegularFile(const std::string& path, FileFault& fault);

// Reads the regular file at `path` into `bytes` (appended), at most
// `limit` + 1 bytes. False with the reason in `fault` when the file is not
// a regular file, cannot be opened or read, or holds more than `limit` bytes.
bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                     FileFault& fault);

// The same for an open stream (standard input), which may be a pipe: bytes
// are read as they come, up to `limit` + 1.
bool ReadStream(std::FILE* stream, std::size_t limit, std::string& bytes, FileFault& fault);

// ReadStream of `standardInput` for the name "-", else ReadRegularFile.
bool ReadFileOrStream(const std::string& name, std::FILE* standardInput, std::size_t limit,
                      std::string& bytes, FileFault& fault);

// "it is a folder", "it is a FIFO (named pipe), not a file", ... for a file
// mode that is not a regular file; empty for a regular file.
std::string NotRegularText(unsigned mode);

// "it holds more than LIMIT bytes".
std::string TooLargeText(std::size_t limit);

}  // namespace orbisk
