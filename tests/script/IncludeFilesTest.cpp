#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "script/FeatureFixture.h"
#include "script/FlowControl.h"
#include "support/Watchdog.h"

#include <sys/stat.h>
#include <unistd.h>

namespace orbisk {
namespace {

namespace fs = std::filesystem;

// A fresh folder of script files for each test; the process id keeps two
// test runs on one machine (two checkouts) out of each other's files.
class IncludeFolder {
 public:
  IncludeFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    Root = fs::path(testing::TempDir()) / ("orbisk-inc-" + std::to_string(getpid()) + "-" +
                                            std::string(test->name()));
    fs::remove_all(Root);
    fs::create_directories(Root);
  }
  ~IncludeFolder() { fs::remove_all(Root); }

  void Write(const std::string& name, const std::string& bytes) const {
    fs::create_directories((Root / name).parent_path());
    std::ofstream(Root / name, std::ios::binary) << bytes;
  }

  fs::path Root;
};

class IncludeTest : public ReaderTest {
 protected:
  IncludeTest() { S.ScriptFolder = Files.Root.string(); }

  std::size_t LogCount(const std::string& line) const {
    return static_cast<std::size_t>(std::count(Log.Lines.begin(), Log.Lines.end(), line));
  }

  IncludeFolder Files;
};

// The nested file finds its own include beside itself, not beside the
// script; names keep their case; variables pass both ways; "exit" ends only
// the included text; the marks and line ends of each file are decoded.
TEST_F(IncludeTest, NestedIncludesResolveAgainstTheIncludingFile) {
  Files.Write("Sub/Part.TXT", "\xEF\xBB\xBF" "define=$1:from part\r\ninc=leaf.txt\r\npen.width=$2\r\n");
  Files.Write("Sub/leaf.txt", "define=$2:7\rexit\rpen.width=99\r");
  Files.Write("leaf.txt", "define=$2:wrong\n");
  ASSERT_TRUE(Read("define=$3:main\ninc=Sub/Part.TXT\nvariables.name=$1 $3"));
  EXPECT_EQ(S.Reader.ThePenWidth, 7.0f);
  EXPECT_EQ(S.Reader.Var(-1), "from part main");
  EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(IncludeTest, WithoutAScriptFolderNamesAreTakenAsGiven) {
  Files.Write("abs.txt", "pen.width=5\n");
  S.ScriptFolder.clear();
  ASSERT_TRUE(Read("inc=" + (Files.Root / "abs.txt").string()));
  EXPECT_EQ(S.Reader.ThePenWidth, 5.0f);
}

TEST(ResolveInclude, AgainstAFolder) {
  struct Case {
    const char* Folder;
    const char* Name;
    const char* Path;
  };
  std::string again;  // 2.5 MiB read one file after another
  for (int i = 0; i < 40; ++i) again += "inc=data.txt\n";
  const Case cases[] = {
      {"", "a.txt", "a.txt"},
      {"", "Sub/A.txt", "Sub/A.txt"},
      {"/x/y", "a.txt", "/x/y/a.txt"},
      {"/x/y/", "a.txt", "/x/y/a.txt"},
      {"/x/y", "../a.txt", "/x/y/../a.txt"},
      {"/x/y", "/abs/a.txt", "/abs/a.txt"},
      {"rel", "a.txt", "rel/a.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveInclude(c.Folder, c.Name), c.Path) << c.Name;
}

// A file that cannot be read ends every reading it is nested in; the message
// names the file as written.
TEST_F(IncludeTest, AMissingFileEndsTheWholeReading) {
  Files.Write("outer.txt", "pen.width=2\ninc=Missing.TXT\npen.width=3\n");
  fs::create_directories(Files.Root / "folder.txt");
  struct Case {
    const char* Lines;
    const char* Named;
  };
  std::string again;  // 2.5 MiB read one file after another
  for (int i = 0; i < 40; ++i) again += "inc=data.txt\n";
  const Case cases[] = {
      {"pen.width=1\ninc=Missing.TXT\npen.width=4", "\"Missing.TXT\""},
      {"pen.width=1\ninc=outer.txt\npen.width=4", "\"Missing.TXT\""},
      {"pen.width=1\ninc=folder.txt\npen.width=4", "\"folder.txt\""},
      {"pen.width=1\ninc=\npen.width=4", "\"\""},
  };
  for (const Case& c : cases) {
    Messages.Shown.clear();
    ASSERT_FALSE(Read(c.Lines)) << c.Lines;
    EXPECT_NE(S.Reader.ThePenWidth, 4.0f) << c.Lines;
    EXPECT_NE(S.Reader.ThePenWidth, 3.0f) << c.Lines;
    ASSERT_EQ(Messages.Shown.size(), 1u) << c.Lines;
    EXPECT_NE(Messages.Shown[0].first.find(c.Named), std::string::npos) << Messages.Shown[0].first;
    EXPECT_EQ(Messages.Shown[0].second, "Orb-Isk");
  }
  ASSERT_TRUE(Read("pen.width=4"));  // the next reading starts afresh
  EXPECT_EQ(S.Reader.ThePenWidth, 4.0f);
}

// A file that includes itself stops at the nesting limit; one that includes
// itself twice stops at the count limit. Each limit is logged once.
TEST_F(IncludeTest, CyclesEnd) {
  Files.Write("self.txt", "variables.dump\ninc=self.txt\n");
  ASSERT_TRUE(Read("inc=self.txt\npen.width=6"));
  EXPECT_EQ(S.Reader.ThePenWidth, 6.0f);
  EXPECT_EQ(LogCount("Variable's dump:"), 16u);
  EXPECT_EQ(LogCount("Limit: inc=self.txt not read: includes nest deeper than 16"), 1u);

  Log.Lines.clear();
  Files.Write("twice.txt", "variables.dump\ninc=twice.txt\ninc=twice.txt\n");
  ASSERT_TRUE(Read("inc=twice.txt"));
  EXPECT_EQ(LogCount("Variable's dump:"), 10000u);
  EXPECT_EQ(LogCount("Limit: inc=twice.txt not read: includes nest deeper than 16"), 1u);
  EXPECT_EQ(LogCount("Limit: inc=twice.txt not read: more than 10000 include files in one reading"),
            1u);
}

// `text` and a comment line that makes it 64 KiB long: 32 such files fill
// the budget of include cycles.
std::string SixtyFourKiB(const std::string& text) {
  return text + "#" + std::string(65536 - text.size() - 2, 'x') + "\n";
}

// A file read again while it is being read, under its own name or another,
// and all it reads then count against the cycle budget; a file read again
// after it ended does not.
TEST_F(IncludeTest, CyclesStopAtTheBytesTheyRead) {
  const std::string twice = SixtyFourKiB("variables.dump\ninc=a.txt\ninc=b.txt\n");
  Files.Write("a.txt", twice);
  Files.Write("b.txt", twice);
  Files.Write("self.txt", SixtyFourKiB("variables.dump\ninc=self.txt\ninc=self.txt\n"));
  Files.Write("data.txt", SixtyFourKiB("variables.dump\n"));
  Files.Write("loop.txt", "inc=data.txt\ninc=loop.txt\ninc=loop.txt\n");
  const std::string limit =
      "not read: include files read within include cycles (a file included while it is being "
      "read) exceed 2097152 bytes in one reading";
  struct Case {
    std::string Lines;
    std::size_t Dumps;
    const char* Stopped;  // the include named by the limit line, if any
  };
  std::string again;  // 2.5 MiB read one file after another
  for (int i = 0; i < 40; ++i) again += "inc=data.txt\n";
  const Case cases[] = {
      {"inc=self.txt", 33, "self.txt"},  // read once, then 32 times in the cycle
      {"inc=a.txt", 33, "a.txt"},        // the same text under two names
      {"inc=loop.txt", 32, "data.txt"},  // once, then 31 times with loop.txt's 39 bytes each
      {again, 40, nullptr},
  };
  for (const Case& c : cases) {
    Log.Lines.clear();
    ASSERT_TRUE(Read(c.Lines)) << c.Lines;
    EXPECT_EQ(LogCount("Variable's dump:"), c.Dumps) << c.Lines;
    const auto cut = std::count_if(Log.Lines.begin(), Log.Lines.end(), [&](const std::string& l) {
      return l.find(limit) != std::string::npos;
    });
    EXPECT_EQ(cut, c.Stopped == nullptr ? 0 : 1) << c.Lines;
    if (c.Stopped != nullptr) {
      EXPECT_EQ(LogCount("Limit: inc=" + std::string(c.Stopped) + " " + limit), 1u) << c.Lines;
    }
  }
}

// A FIFO nobody writes to or a device named by an include is refused at
// once, as a folder is.
TEST_F(IncludeTest, SpecialFilesAreRefusedWithoutBlocking) {
  ASSERT_EQ(mkfifo((Files.Root / "fifo").c_str(), 0600), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"inc=fifo", "it is a FIFO (named pipe), not a file"},
      {"inc=/dev/zero", "it is a device, not a file"},
  };
  for (const auto& [line, says] : cases) {
    const Watchdog watchdog(5);
    Messages.Shown.clear();
    EXPECT_FALSE(Read(line));
    ASSERT_EQ(Messages.Shown.size(), 1u) << line;
    EXPECT_NE(Messages.Shown[0].first.find(says), std::string::npos) << Messages.Shown[0].first;
  }
}

class ServedIncludes final : public IncludeSource {
 public:
  bool Load(const std::string& path, std::size_t, std::string& bytes, std::string& error) override {
    Asked.push_back(path);
    if (path.ends_with("none")) {
      error = "not served";
      return false;
    }
    bytes = "pen.width=8\n";
    return true;
  }
  std::vector<std::string> Asked;
};

TEST_F(IncludeTest, AHostCanServeTheFiles) {
  ServedIncludes served;
  S.Includes = &served;
  S.ScriptFolder = "/scripts";
  ASSERT_TRUE(Read("inc=/etc/Passwd"));
  EXPECT_EQ(S.Reader.ThePenWidth, 8.0f);
  ASSERT_FALSE(Read("inc=a/none"));
  EXPECT_EQ(served.Asked, (std::vector<std::string>{"/etc/Passwd", "/scripts/a/none"}));
  EXPECT_NE(Messages.Shown.at(0).first.find("not served"), std::string::npos);
}

class IncludedFeatures : public FeatureTest {
 protected:
  IncludeFolder Files;
};

// Features from an included file name its text and its own line numbers;
// the including script's count goes on after the include.
TEST_F(IncludedFeatures, NameTheirTextAndLine) {
  Files.Write("f.txt", "# first line\nfeature=type:marker;3,4\n");
  S.ScriptFolder = Files.Root.string();
  ASSERT_TRUE(Read("inc=f.txt\nfeature=type:marker;1,2"));
  const auto stored = Features();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].Feature.Source.Text, 1);
  EXPECT_EQ(stored[0].Feature.Source.Line, 2);
  EXPECT_EQ(stored[1].Feature.Source.Text, 0);
  EXPECT_EQ(stored[1].Feature.Source.Line, 3);
}

}  // namespace
}  // namespace orbisk
