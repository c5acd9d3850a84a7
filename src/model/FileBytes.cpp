#include "model/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/LargeMemory.h"

namespace orbisk {
namespace {

constexpr std::size_t Chunk = std::size_t{1} << 16;

// Doubles the capacity for `more` bytes, but never beyond `most`: a stream
// that stops at the limit holds the limit, not twice it.
void Grow(std::string& bytes, std::size_t most, std::size_t more) {
  const std::size_t needed = bytes.size() + more;
  if (needed <= bytes.capacity()) return;
  // Doubling stops one step early: a string a chunk short of the limit would
  // otherwise be copied into a second one as large, twice the limit at once.
  if (2 * bytes.capacity() + Chunk <= most) {
    bytes.reserve(std::max(needed, 2 * bytes.capacity()));
    return;
  }
  // The string's own reserve would still double; a fresh one takes the size.
  std::string larger;
  larger.reserve(std::max(needed, most));
  larger.append(bytes);
  bytes.swap(larger);
}

// Appends what `read` gives, chunk by chunk, until it gives nothing or the
// limit is passed by one byte. `read(buffer, size)` returns the bytes read,
// 0 at the end, or -1 on an error (errno set).
template <typename Read>
bool ReadChunks(Read read, std::size_t limit, std::string& bytes, FileFault& fault) {
  char buffer[Chunk];
  const std::size_t start = bytes.size();
  std::size_t got = 0;
  for (;;) {
    const long n = read(buffer, std::min(Chunk, limit + 1 - got));
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      fault = {false, std::strerror(errno)};
      return false;
    }
    Grow(bytes, start + limit + 1, static_cast<std::size_t>(n));
    bytes.append(buffer, static_cast<std::size_t>(n));
    got += static_cast<std::size_t>(n);
    if (got > limit) {
      fault = {true, TooLargeText(limit)};
      return false;
    }
  }
}

// A size reported up front spares copying the text as it grows; the limit is
// still kept as the bytes arrive. A stream reports none: room for up to
// `StreamRoom` bytes is set aside at once (address space; pages are taken
// as bytes arrive), so an endless stream is never copied while it grows.
void ReserveFor(int fd, std::size_t limit, std::string& bytes) {
  constexpr std::size_t StreamRoom = std::size_t{256} << 20;
  struct stat status {};
  if (fstat(fd, &status) != 0) return;
  std::size_t room = std::min(limit, StreamRoom);
  if (S_ISREG(status.st_mode)) {
    if (status.st_size <= 0) return;
    room = std::min(static_cast<std::size_t>(status.st_size), limit);
  }
  try {
    ReserveLarge(bytes, bytes.size() + room + 1);
  } catch (const std::bad_alloc&) {
    return;  // grown as the bytes come instead
  }
}

}  // namespace

std::string TooLargeText(std::size_t limit) {
  return "it holds more than " + std::to_string(limit) + " bytes";
}

std::string NotRegularText(unsigned mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a FIFO (named pipe), not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  return "it is not a regular file";
}

int OpenRegularFile(const std::string& path, FileFault& fault) {
  // The type is checked before opening (opening a device may act on it) and
  // again on the open file, which is opened without blocking in case the
  // name was replaced by a FIFO in between.
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    fault = {false, std::strerror(errno)};
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    fault = {false, NotRegularText(status.st_mode)};
    return -1;
  }
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    fault = {false, std::strerror(errno)};
    return -1;
  }
  if (fstat(fd, &status) != 0) {
    fault = {false, std::strerror(errno)};
  } else if (!S_ISREG(status.st_mode)) {
    fault = {false, NotRegularText(status.st_mode)};
  } else {
    return fd;
  }
  close(fd);
  return -1;
}

bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                     FileFault& fault) {
  const int fd = OpenRegularFile(path, fault);
  if (fd < 0) return false;
  ReserveFor(fd, limit, bytes);
  const bool ok = ReadChunks(
      [fd](char* to, std::size_t n) { return static_cast<long>(::read(fd, to, n)); }, limit,
      bytes, fault);
  close(fd);
  return ok;
}

bool ReadStream(std::FILE* stream, std::size_t limit, std::string& bytes, FileFault& fault) {
  ReserveFor(fileno(stream), limit, bytes);
  return ReadChunks(
      [stream](char* to, std::size_t n) -> long {
        const std::size_t got = std::fread(to, 1, n, stream);
        if (got == 0 && std::ferror(stream) != 0) return -1;
        return static_cast<long>(got);
      },
      limit, bytes, fault);
}

bool ReadFileOrStream(const std::string& name, std::FILE* standardInput, std::size_t limit,
                      std::string& bytes, FileFault& fault) {
  if (name == "-") return ReadStream(standardInput, limit, bytes, fault);
  return ReadRegularFile(name, limit, bytes, fault);
}

}  // namespace orbisk
