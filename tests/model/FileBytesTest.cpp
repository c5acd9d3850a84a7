/*
 * Checks how script bytes are loaded: ReadRegularFile into a string, MappedFile::Map, and
 * ReadStream for a pipe. Both file loaders must refuse anything but a regular file with the same
 * reason and keep a byte limit. A mapped file shortened under the reader must end the process with
 * a message, and a stream must stop one byte past its limit. Each test gets its own empty folder,
 * which is removed afterwards.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "model/FileBytes.h"
#include "model/MappedFile.h"
#include "support/Watchdog.h"

namespace orbisk {
namespace {

namespace fs = std::filesystem;

class FileBytes : public testing::Test {
 protected:
  FileBytes() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel runs of the same test apart, and removing the folder first
    // clears whatever a crashed earlier run left behind.
    Root = fs::path(testing::TempDir()) /
           ("orbisk-bytes-" + std::to_string(getpid()) + "-" + std::string(test->name()));
    fs::remove_all(Root);
    fs::create_directories(Root);
  }
  ~FileBytes() override { fs::remove_all(Root); }
  std::string At(const char* name) const { return (Root / name).string(); }
  fs::path Root;
};

// A FIFO nobody writes to, a device without end, a folder and a socket are
// refused at once, each with its reason.
TEST_F(FileBytes, OnlyRegularFilesAreRead) {
  ASSERT_EQ(mkfifo(At("fifo").c_str(), 0600), 0);
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = At("sock");
  // The address is zeroed and the path must be strictly shorter than sun_path, so the copy still
  // leaves a terminating NUL.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  struct Case {
    std::string Path;
    const char* Says;
  };
  const Case cases[] = {
      {At("fifo"), "it is a FIFO (named pipe), not a file"},
      {"/dev/zero", "it is a device, not a file"},
      {Root.string(), "it is a folder"},
      {socketPath, "it is a socket, not a file"},
      {At("missing"), "No such file or directory"},
  };
  for (const Case& c : cases) {
    // Opening a FIFO with no writer blocks, and /dev/zero never ends, so a loader that did not
    // refuse them up front would wait here; a watchdog is therefore held for each case.
    const Watchdog watchdog(5);
    std::string bytes;
    FileFault fault;
    EXPECT_FALSE(ReadRegularFile(c.Path, 1000, bytes, fault)) << c.Path;
    EXPECT_EQ(fault.Text, c.Says);
    EXPECT_FALSE(fault.TooLarge);
    EXPECT_TRUE(bytes.empty());
    MappedFile mapped;
    FileFault mapFault;
    EXPECT_FALSE(mapped.Map(c.Path, 1000, mapFault)) << c.Path;
    EXPECT_EQ(mapFault.Text, c.Says);
    EXPECT_TRUE(mapped.Bytes().empty());
  }
  close(sock);
}

TEST_F(FileBytes, MappingKeepsTheLimit) {
  std::ofstream(At("ten"), std::ios::binary) << "0123456789";
  std::ofstream(At("empty"), std::ios::binary) << "";
  for (const std::size_t limit : {std::size_t{10}, std::size_t{20}, std::size_t{9}, std::size_t{0}}) {
    MappedFile mapped;
    FileFault fault;
    // Ten bytes fit a limit of 10 or 20. A limit of 9 or 0 refuses with TooLarge and, unlike
    // reading, leaves no bytes at all.
    EXPECT_EQ(mapped.Map(At("ten"), limit, fault), limit >= 10) << limit;
    EXPECT_EQ(fault.TooLarge, limit < 10) << limit;
    EXPECT_EQ(mapped.Bytes(), limit >= 10 ? "0123456789" : "") << limit;
  }
  MappedFile mapped;
  FileFault fault;
  EXPECT_TRUE(mapped.Map(At("empty"), 0, fault));
  EXPECT_EQ(mapped.Bytes(), "");
}

// A mapped file cut short by someone else ends the program with a message,
// not a bare bus error.
TEST_F(FileBytes, AMappedFileCutShortEndsWithAMessage) {
  const std::string path = At("long");
  std::ofstream(path, std::ios::binary) << std::string(1 << 16, 'x');
  // Runs in the death-test child. Exits 3 and 4 mark a failed map or truncate; 5 or 6 mean that
  // touching the last byte after truncation did not end the process with code 2.
  const auto readCut = [&path] {
    MappedFile mapped;
    FileFault fault;
    if (!mapped.Map(path, 1 << 20, fault)) std::_Exit(3);
    MappedFile::ReportCutFiles("reader");
    if (truncate(path.c_str(), 0) != 0) std::_Exit(4);
    std::_Exit(mapped.Bytes().back() == 'x' ? 5 : 6);
  };
  EXPECT_EXIT(readCut(), testing::ExitedWithCode(2),
              "reader: a script file became shorter while it was read");
}

TEST_F(FileBytes, ReadingStopsOneByteBeyondTheLimit) {
  std::ofstream(At("ten"), std::ios::binary) << "0123456789";
  for (const std::size_t limit : {std::size_t{10}, std::size_t{20}, std::size_t{9}, std::size_t{0}}) {
    std::string bytes = "kept:";
    FileFault fault;
    // Bytes are appended after what the string already held. With limit 9 the read keeps limit + 1
    // = 10 bytes so the excess is seen, and limit 0 keeps just "0".
    const bool ok = ReadRegularFile(At("ten"), limit, bytes, fault);
    EXPECT_EQ(ok, limit >= 10) << limit;
    EXPECT_EQ(fault.TooLarge, limit < 10) << limit;
    EXPECT_EQ(bytes, "kept:" + std::string("0123456789").substr(0, limit + 1)) << limit;
  }
}

// Standard input may be a pipe that never ends: reading stops at the limit
// as the bytes arrive.
TEST_F(FileBytes, AnEndlessStreamStopsAtTheLimit) {
  std::signal(SIGPIPE, SIG_IGN);  // the writer learns of the end by EPIPE
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // The writer has its own thread because a full pipe would block a single-threaded write before
  // ReadStream ever ran.
  std::thread writer([out = ends[1]] {
    const std::string chunk(4096, 'y');
    while (write(out, chunk.data(), chunk.size()) > 0) {
    }
    close(out);
  });
  std::FILE* in = fdopen(ends[0], "rb");
  {
    const Watchdog watchdog(5);
    std::string bytes;
    FileFault fault;
    EXPECT_FALSE(ReadStream(in, 100000, bytes, fault));
    EXPECT_TRUE(fault.TooLarge);
    EXPECT_EQ(fault.Text, "it holds more than 100000 bytes");
    EXPECT_EQ(bytes.size(), 100001u);
  }
  std::fclose(in);  // the writer's next write fails and it ends
  writer.join();
}

}  // namespace
}  // namespace orbisk
