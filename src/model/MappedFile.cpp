/*
 * Maps script files read-only and records each live mapping in a fixed table so that a SIGBUS
 * handler can tell a fault in a file that shrank while mapped from any other. Map checks the size
 * against the limit, maps with MAP_POPULATE and records the range; Unmap, run by the destructor
 * and by move assignment, drops the record before unmapping. Until ReportCutFiles installs the
 * handler, such a fault ends the program with the plain bus error.
 */
#include "model/MappedFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbisk {
namespace {

// The mapped ranges, for the bus-error handler: a fixed table, since the
// handler may not allocate or lock.
struct Range {
  std::atomic<const char*> From{nullptr};
  std::atomic<std::size_t> Size{0};
};
std::array<Range, 16> Ranges;
char CutMessage[160];
std::size_t CutMessageSize = 0;

// Claims the first free slot by compare-exchange; when all 16 slots are in use the range is not
// recorded, and a fault inside it takes the default action.
void Remember(const char* data, std::size_t size) {
  for (Range& range : Ranges) {
    const char* none = nullptr;
    if (range.From.compare_exchange_strong(none, data)) {
      range.Size = size;
      return;
    }
  }
}

// Size is cleared before From, so the handler never pairs this start with a stale size.
void Forget(const char* data) {
  for (Range& range : Ranges)
    if (range.From == data) {
      range.Size = 0;
      range.From = nullptr;
    }
}

bool InMappedFile(const void* address) {
  const auto* at = static_cast<const char*>(address);
  for (const Range& range : Ranges) {
    const char* from = range.From;
    if (from != nullptr && at >= from && at < from + range.Size) return true;
  }
  return false;
}

// Only a fault inside a recorded file gets the message and exit status 2; write and _exit are used
// because they may be called from a signal handler.
void OnBusError(int signal, siginfo_t* info, void*) {
  if (info != nullptr && InMappedFile(info->si_addr)) {
    (void)!write(STDERR_FILENO, CutMessage, CutMessageSize);
    _exit(2);
  }
  // Not ours: the default action, when the faulting access runs again.
  std::signal(signal, SIG_DFL);
}

// The open regular file `fd` mapped read-only, or nullptr; `fault` set for a
// file that is too large.
const char* MapOpen(int fd, std::size_t limit, std::size_t& size, FileFault& fault) {
  struct stat status {};
  if (fstat(fd, &status) != 0) return nullptr;
  size = static_cast<std::size_t>(status.st_size);
  if (size > limit) {
    fault = {true, TooLargeText(limit)};
    return nullptr;
  }
  // An empty file is not mapped; Unmap skips munmap for size 0, so this literal is never passed to
  // it.
  if (size == 0) return "";
  void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  return data == MAP_FAILED ? nullptr : static_cast<const char*>(data);
}

}  // namespace

MappedFile::MappedFile(MappedFile&& other) noexcept
    : Data_(std::exchange(other.Data_, nullptr)), Size_(std::exchange(other.Size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    Unmap();
    Data_ = std::exchange(other.Data_, nullptr);
    Size_ = std::exchange(other.Size_, 0);
  }
  return *this;
}

MappedFile::~MappedFile() { Unmap(); }

void MappedFile::Unmap() {
  if (Size_ > 0) {
    Forget(Data_);
    munmap(const_cast<char*>(Data_), Size_);
  }
  Data_ = nullptr;
  Size_ = 0;
}

bool MappedFile::Map(const std::string& path, std::size_t limit, FileFault& fault) {
  Unmap();
  const int fd = OpenRegularFile(path, fault);
  if (fd < 0) return false;
  std::size_t size = 0;
  const char* data = MapOpen(fd, limit, size, fault);
  close(fd);
  if (data == nullptr) return false;
  Data_ = data;
  Size_ = size;
  if (size > 0) Remember(data, size);
  return true;
}

void MappedFile::ReportCutFiles(const char* program) {
  const std::string text =
      std::string(program) + ": a script file became shorter while it was read\n";
  CutMessageSize = std::min(text.size(), sizeof CutMessage);
  std::memcpy(CutMessage, text.data(), CutMessageSize);
  struct sigaction action {};
  action.sa_sigaction = OnBusError;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGBUS, &action, nullptr);
}

}  // namespace orbisk
