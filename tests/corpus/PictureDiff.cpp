/*
 * Compares two pictures in two ways and keeps the pictures of a failed comparison. ExactDiff walks
 * every pixel. UniformDiff samples a grid and checks only points where the raster picture is flat,
 * allowing a small colour tolerance. Describe turns a PictureDiff into a message, and KeepFailure
 * saves the images and a red-marked diff map.
 */
#include "corpus/PictureDiff.h"

#include <cstdlib>

#include <QDir>

namespace orbisk::test {

PictureDiff ExactDiff(const QImage& actual, const QImage& expected) {
  PictureDiff diff;
  // Bounds come from expected alone, so actual must be at least as large; the test asserts equal
  // sizes first.
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      ++diff.Checked;
      if (actual.pixel(x, y) != expected.pixel(x, y)) diff.Differing.emplace_back(x, y);
    }
  }
  return diff;
}

namespace {

bool Uniform(const QImage& image, int x, int y) {
  const QRgb c = image.pixel(x, y);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      // Offsets reach two pixels each way, which is why UniformDiff starts at 2 and stops 2 short
      // of each edge.
      if (image.pixel(x + dx, y + dy) != c) return false;
    }
  }
  return true;
}

bool Near(QRgb a, QRgb b) {
  constexpr int Tolerance = 6;
  return std::abs(qRed(a) - qRed(b)) <= Tolerance && std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= Tolerance;
}

}  // namespace

PictureDiff UniformDiff(const QImage& raster, const QImage& converted) {
  PictureDiff diff;
  // A step of 3 samples one pixel in nine; a 300 x 300 picture gives rows and columns 2, 5, …,
  // 296, so 99 x 99 = 9801 candidates.
  for (int y = 2; y < raster.height() - 2; y += 3) {
    for (int x = 2; x < raster.width() - 2; x += 3) {
      if (!Uniform(raster, x, y)) continue;
      ++diff.Checked;
      if (!Near(raster.pixel(x, y), converted.pixel(x, y))) diff.Differing.emplace_back(x, y);
    }
  }
  return diff;
}

std::string Describe(const PictureDiff& diff) {
  std::string text = std::to_string(diff.Differing.size()) + " of " +
                     std::to_string(diff.Checked) + " pixels differ";
  if (!diff.Differing.empty()) {
    const QPoint first = diff.Differing.front();
    text += ", the first at (" + std::to_string(first.x()) + ", " + std::to_string(first.y()) + ")";
  }
  return text;
}

std::string KeepFailure(const std::string& name, const QImage& actual, const QImage& expected,
                        const PictureDiff& diff) {
  const QString folder = QStringLiteral(ORBISK_CORPUS_FAILURES "/") + QString::fromStdString(name);
  QDir().mkpath(folder);
  QImage map = expected.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < map.height(); ++y) {
    for (int x = 0; x < map.width(); ++x) {
      // Dividing the grey level by 4 keeps the faded map between 192 and 255, where red marks
      // stand out: black becomes 192 and white becomes 192 + 63 = 255.
      const int grey = 192 + qGray(map.pixel(x, y)) / 4;
      map.setPixel(x, y, qRgb(grey, grey, grey));
    }
  }
  for (const QPoint& p : diff.Differing) map.setPixel(p, qRgb(255, 0, 0));
  actual.save(folder + QStringLiteral("/actual.png"));
  expected.save(folder + QStringLiteral("/expected.png"));
  map.save(folder + QStringLiteral("/diff.png"));
  return folder.toStdString();
}

}  // namespace orbisk::test
