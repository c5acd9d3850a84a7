#pragma once
// The render picture BM: a 32-bit RGB image that the render pass draws on
// through a QtCanvas, the export smoothing works on through a PixelView, and
// that is saved as a 24-bit BMP or a PNG.
#include <cstdint>
#include <memory>

#include <QImage>
#include <QString>

#include "raster/Antialiasing.h"

namespace orbisk {

class QtCanvas;

class Picture {
 public:
  // White, of the given size (limited like Resize).
  explicit Picture(std::int32_t width = 1000, std::int32_t height = 1000);

  // Makes the picture width x height, limited to MinPictureSide ..
  // MaxPictureSide on each side, and white. Returns false, keeping the old
  // picture, when the memory cannot be had.
  bool Resize(std::int32_t width, std::int32_t height);

  std::int32_t Width() const { return Image_.width(); }
  std::int32_t Height() const { return Image_.height(); }
  const QImage& Image() const { return Image_; }
  QImage& Image() { return Image_; }

  // A canvas drawing on the picture. Only one at a time, and none while the
  // picture is resized, read through Pixels() or saved.
  std::unique_ptr<QtCanvas> MakeCanvas();

  // The pixels in place, for the smoothing of Antialiasing().
  PixelView Pixels();

  // Write the picture; an existing file is replaced only when the whole new
  // file was written. On failure returns false and says why in `error`.
  bool SaveBmp(const QString& path, QString& error) const;
  bool SavePng(const QString& path, QString& error) const;

 private:
  bool Save(const QString& path, const char* format, QString& error) const;

  QImage Image_;
};

}  // namespace orbisk
