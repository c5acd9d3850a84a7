/*
 * Tests the genome text helpers: chromosome names reduced to a shared key, strict parsing of
 * positions and values, field splitting and no-data lines, and karyotype reading with band stains
 * and their colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "genome/GenomeText.h"
#include "genome/Karyotype.h"

namespace orbisk {
namespace {

TEST(GenomeTextTest, ChromosomeNamesMatchAcrossPrefixes) {
  // The prefixes chr, hs and mm are dropped in any case and the rest is lowercased, and MT folds
  // to m; names like hsa1, scaffold7 or ab keep everything but their case.
  const std::pair<const char*, const char*> cases[] = {
      {"chr1", "1"},   {"Chr1", "1"},   {"1", "1"},     {"hs1", "1"},     {"HS22", "22"},
      {"chrX", "x"},   {"hsX", "x"},    {"X", "x"},     {"chrM", "m"},    {"MT", "m"},
      {"chrMT", "m"},  {"mm10", "10"},  {"chrUn_gl1", "un_gl1"},           {"scaffold7", "scaffold7"},
      {"hsa1", "hsa1"}, {"ab", "ab"},
  };
  for (const auto& [name, key] : cases) EXPECT_EQ(ChromosomeKey(name), key) << name;
}

TEST(GenomeTextTest, PositionsAreSixtyFourBitAndValuesStrict) {
  std::int64_t p = 0;
  EXPECT_TRUE(ReadPosition("3000000000", p));
  EXPECT_EQ(p, 3000000000LL);
  EXPECT_TRUE(ReadPosition("2.5e9", p));
  EXPECT_EQ(p, 2500000000LL);
  // Positions must be whole numbers: 2.5e9 passes, 1.5 fails, and 1e300 and the twenty-digit
  // number fail as too large.
  for (const char* bad : {"12a", "", "-", "1.5", "1e300", "99999999999999999999"})
    EXPECT_FALSE(ReadPosition(bad, p)) << bad;
  double v = 0;
  for (const char* good : {"12", "-0.5", "1e-3", ".5", "+7", "6."}) EXPECT_TRUE(ReadValue(good, v)) << good;
  // Values refuse nan and inf, a decimal comma, trailing text, and a bare exponent or a bare dot.
  for (const char* bad : {"nan", "inf", "1,5", "12px", "e5", "."}) EXPECT_FALSE(ReadValue(bad, v)) << bad;
}

TEST(GenomeTextTest, FieldsSplitAtTabsAndBlanksWithoutTheLineEnd) {
  std::vector<std::string_view> f;
  SplitFields("chr1\t10  20 \t name\r", f);
  EXPECT_EQ(f, (std::vector<std::string_view>{"chr1", "10", "20", "name"}));
  for (const char* none : {"", "  ", "# comment", "track name=x", "browser position chr1"})
    EXPECT_TRUE(IsNoDataLine(none)) << none;
  EXPECT_FALSE(IsNoDataLine("chr1 0 10"));
}

TEST(GenomeTextTest, KaryotypeBandsKeepTheirStains) {
  const Karyotype k = ReadKaryotype("chr - hs1 1 0 100 red\nband hs1 p1 p1 0 40 GPOS50\n");
  ASSERT_EQ(k.Bands.size(), 1u);
  EXPECT_EQ(k.Bands[0].Stain, "gpos50");
  EXPECT_EQ(StainColour("gpos50"), MakeColour(150, 150, 150));
  EXPECT_EQ(StainColour("acen"), MakeColour(217, 47, 39));
  EXPECT_EQ(k.Chromosomes[0].Label, "1");
}

}  // namespace
}  // namespace orbisk
