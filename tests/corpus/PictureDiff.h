#pragma once
// Comparing two drawings of one script, and keeping the pictures of a
// failed comparison for a look: actual, expected and a map of the
// differing pixels, in a folder under the build directory.
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>

namespace orbisk::test {

struct PictureDiff {
  long long Checked = 0;         // pixels compared
  std::vector<QPoint> Differing;  // pixels that failed the comparison
};

// Every pixel must be the same (pictures of the same size).
PictureDiff ExactDiff(const QImage& actual, const QImage& expected);

// A raster picture against a vector export rasterised again: only pixels
// whose 5 x 5 neighbourhood in the raster picture is one colour are
// checked (every third row and column), away from every edge, where
// antialiasing and half-pixel placement cannot change them; there the
// converted picture must have that colour within 6 per channel.
PictureDiff UniformDiff(const QImage& raster, const QImage& converted);

// "N of M pixels differ, the first at (x, y)".
std::string Describe(const PictureDiff& diff);

// Writes actual.png, expected.png and diff.png (the expected picture faded,
// the differing pixels red) to <build>/corpus-failures/<name>/ and returns
// that folder.
std::string KeepFailure(const std::string& name, const QImage& actual, const QImage& expected,
                        const PictureDiff& diff);

}  // namespace orbisk::test
