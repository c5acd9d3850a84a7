/*
 * Tests the genome line reader and row parsing. DataLines must give the same lines from a plain
 * file and a gzip file, refuse folders and missing paths with a reason, and cut an overlong line
 * without losing the line after it. The last test splits rows with SplitFields and reads them as
 * interval or link rows, covering names, values, options, 64-bit positions and karyotype lines.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "genome/DataFile.h"
#include "genome/TrackRow.h"
#include "genome/GenomeText.h"

namespace orbisk {
namespace {

// Collects every line DataLines yields; on a failed Open it returns no lines and, when error is
// given, stores the reason there.
std::vector<std::string> AllLines(const std::string& path, std::string* error = nullptr) {
  DataLines lines;
  std::string why;
  std::vector<std::string> out;
  if (!lines.Open(path, nullptr, why)) {
    if (error != nullptr) *error = why;
    return out;
  }
  std::string_view line;
  while (lines.Next(line)) out.emplace_back(line);
  return out;
}

class DataLinesTest : public ::testing::Test {
 protected:
  std::string Path(const char* name) {
    // The process id in the name keeps test runs happening at the same time from sharing files.
    return (std::filesystem::temp_directory_path() / ("orbisk-datalines-" + std::to_string(::getpid()) + name)).string();
  }
};

TEST_F(DataLinesTest, PlainAndGzippedFilesGiveTheSameLines) {
  std::string text;
  // Fifty thousand full lines plus one without a newline make 50001 lines, and the last must come
  // back intact.
  for (int i = 0; i < 50000; ++i) text += "chr1\t" + std::to_string(i) + "\t" + std::to_string(i + 1) + "\t1.5\n";
  text += "last line without end";
  const std::string plain = Path(".txt"), packed = Path(".txt.gz");
  std::ofstream(plain, std::ios::binary) << text;
  gzFile gz = gzopen(packed.c_str(), "wb");
  gzwrite(gz, text.data(), static_cast<unsigned>(text.size()));
  gzclose(gz);
  const auto a = AllLines(plain), b = AllLines(packed);
  ASSERT_EQ(a.size(), 50001u);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.back(), "last line without end");
  std::filesystem::remove(plain);
  std::filesystem::remove(packed);
}

TEST_F(DataLinesTest, FoldersAndMissingFilesAreRefusedWithAReason) {
  std::string error;
  EXPECT_TRUE(AllLines(std::filesystem::temp_directory_path().string(), &error).empty());
  EXPECT_EQ(error, "it is a folder");
  EXPECT_TRUE(AllLines(Path("-missing"), &error).empty());
  EXPECT_EQ(error, "No such file or directory");
}

TEST_F(DataLinesTest, AnOverlongLineIsCutAndTheNextOneReadWhole) {
  const std::string path = Path("-long.txt");
  // The first line is MaxLine + 500 'a's. Only MaxLine of them come back, and the rest is dropped
  // rather than returned as a third line.
  std::ofstream(path, std::ios::binary) << std::string(DataLines::MaxLine + 500, 'a') << "\nchr1 0 1\n";
  const auto lines = AllLines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), DataLines::MaxLine);
  EXPECT_EQ(lines[1], "chr1 0 1");
  std::filesystem::remove(path);
}

TEST(TrackRowTest, ColumnsNamesAndOptions) {
  std::vector<std::string_view> f;
  TrackRow row;
  SplitFields("chr1 10 20 GENE 7.5 + color=red,z=2,size=3", f);
  ASSERT_EQ(ReadIntervalRow(f, 5, KaryotypeRows::Bands, row), RowFault::None);
  EXPECT_EQ(row.Name, "GENE");
  EXPECT_TRUE(row.HasValue);
  EXPECT_EQ(row.Value, 7.5);
  // "red" reads as 0x0000FF, so the stored colour has red in its low byte.
  EXPECT_EQ(row.Options.Color, 0x0000FFu);
  EXPECT_EQ(row.Options.Z, 2);
  EXPECT_EQ(row.Options.Size, 3);
  SplitFields("chr1 10 20 GENE", f);
  ASSERT_EQ(ReadIntervalRow(f, 4, KaryotypeRows::Bands, row), RowFault::None);
  EXPECT_FALSE(row.HasValue);
  SplitFields("hs1 1 2 hs2 3000000000 3000000001 color=(0,128,255)", f);
  ASSERT_EQ(ReadLinkRow(f, row), RowFault::None);
  // 3000000000 lies beyond the 32-bit range, so Start2 must hold 64-bit positions.
  EXPECT_EQ(row.Start2, 3000000000LL);
  EXPECT_EQ(row.Options.Color, MakeColour(0, 128, 255));
  SplitFields("chr1 10", f);
  EXPECT_EQ(ReadIntervalRow(f, 4, KaryotypeRows::Bands, row), RowFault::Unreadable);
  SplitFields("chr - hs1 1 0 100 red", f);
  // A karyotype chromosome line fails when Bands rows are expected and passes with Chromosomes,
  // which give the name "1" from "hs1".
  EXPECT_EQ(ReadIntervalRow(f, 4, KaryotypeRows::Bands, row), RowFault::Other);
  ASSERT_EQ(ReadIntervalRow(f, 4, KaryotypeRows::Chromosomes, row), RowFault::None);
  EXPECT_EQ(row.Name, "1");
}

}  // namespace
}  // namespace orbisk
