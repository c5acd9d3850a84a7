// Every script of the corpus drawn twice and the two drawings compared, so
// that no picture needs storing:
// - the program's picture, where the canvas rasterises shapes itself,
//   against a picture only Qt's painter draws, given the canvas's vertex
//   rule (every vertex pixel of a one-pixel outline set): the same pixels;
// - the program's picture against its SVG and PDF exports turned back into
//   pixels: the same colours away from edges.
// A failure names the folder holding actual, expected and diff pictures.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "corpus/CorpusDrawing.h"
#include "corpus/PictureDiff.h"

namespace orbisk::test {
namespace {

class PictureCorpus : public testing::TestWithParam<CorpusScript> {
 protected:
  void SetUp() override {
    Script = ReadCorpusScript(GetParam());
    ASSERT_TRUE(Script.Read) << "the reader refuses " << GetParam().Name;
  }

  void ExpectDrawnLikeRaster(const std::string& kind) {
    const Drawing raster = OwnPicture(Script.S);
    const QTemporaryDir dir;
    const Converted vector = VectorPicture(Script.S, kind, dir);
    if (!vector.Skip.empty()) GTEST_SKIP() << vector.Skip;
    // A render fault writes no file.
    ASSERT_EQ(vector.Exported, !raster.Faulted);
    if (raster.Faulted) return;
    ASSERT_FALSE(vector.Image.isNull()) << "the " << kind << " file cannot be converted";
    ASSERT_EQ(vector.Image.size(), raster.Image.size());
    const PictureDiff diff = UniformDiff(raster.Image, vector.Image);
    const long long pixels = 1LL * raster.Image.width() * raster.Image.height();
    EXPECT_GT(diff.Checked, pixels / 20);
    // A handful for glyph interiors: viewers and Qt hint text differently.
    if (std::ssize(diff.Differing) > diff.Checked / 5000) {
      ADD_FAILURE() << Describe(diff) << "; see "
                    << KeepFailure(GetParam().Name + "-" + kind, vector.Image, raster.Image, diff);
    }
  }

  ReadScript Script;
};

TEST_P(PictureCorpus, OwnRasteriserSetsQtsPixels) {
  const Drawing own = OwnPicture(Script.S);
  const Drawing qt = QtPicture(Script.S);
  EXPECT_EQ(own.Faulted, qt.Faulted);
  ASSERT_EQ(own.Image.size(), qt.Image.size());
  const PictureDiff diff = ExactDiff(own.Image, qt.Image);
  if (!diff.Differing.empty()) {
    ADD_FAILURE() << Describe(diff) << "; see "
                  << KeepFailure(GetParam().Name + "-qt", own.Image, qt.Image, diff);
  }
}

TEST_P(PictureCorpus, SvgDrawsTheRasterPicture) { ExpectDrawnLikeRaster("svg"); }

TEST_P(PictureCorpus, PdfDrawsTheRasterPicture) { ExpectDrawnLikeRaster("pdf"); }

INSTANTIATE_TEST_SUITE_P(Scripts, PictureCorpus, testing::ValuesIn(CorpusScripts()),
                         [](const testing::TestParamInfo<CorpusScript>& info) {
                           return info.param.Name;
                         });

}  // namespace
}  // namespace orbisk::test
