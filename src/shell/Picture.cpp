/*
 * Holds the picture as a QImage that is whitened on every resize. It hands out canvases and raw
 * pixel views onto that image and saves it through the safe-file writer, so a failed save leaves
 * no partial file.
 */
#include "shell/Picture.h"

#include <algorithm>

#include <QImageWriter>

#include "model/Limits.h"
#include "platform/qt/QtCanvas.h"
#include "shell/SafeFile.h"

namespace orbisk {

namespace {

std::int32_t LimitSide(std::int32_t side) {
  // A request of 0 or a negative side becomes MinPictureSide, and a huge one becomes
  // MaxPictureSide.
  return std::clamp(side, MinPictureSide, MaxPictureSide);
}

}  // namespace

Picture::Picture(std::int32_t width, std::int32_t height) { Resize(width, height); }

bool Picture::Resize(std::int32_t width, std::int32_t height) {
  QImage image(LimitSide(width), LimitSide(height), QImage::Format_RGB32);
  // A null image means the allocation failed; Image_ has not been touched yet, so the old picture
  // survives.
  if (image.isNull()) return false;
  image.fill(Qt::white);
  // Image_ is replaced only after the new image is allocated and filled.
  Image_ = std::move(image);
  return true;
}

std::unique_ptr<QtCanvas> Picture::MakeCanvas() { return std::make_unique<QtCanvas>(Image_); }

PixelView Picture::Pixels() {
  return PixelView{Image_.bits(), Image_.width(), Image_.height(),
                   static_cast<std::ptrdiff_t>(Image_.bytesPerLine())};
}

bool Picture::SaveBmp(const QString& path, QString& error) const {
  return Save(path, "bmp", error);
}

bool Picture::SavePng(const QString& path, QString& error) const {
  return Save(path, "png", error);
}

// The image writer does not check every write, but the safe file's commit
// fails if any write did, and a failed save leaves no half file.
bool Picture::Save(const QString& path, const char* format, QString& error) const {
  // The image stays null when the constructor's Resize could not get memory.
  if (Image_.isNull()) {
    error = QStringLiteral("there is no picture");
    return false;
  }
  return WriteFileSafely(
      path,
      [this, format](QIODevice& device, QString& why) {
        QImageWriter writer(&device, format);
        if (writer.write(Image_)) return true;
        why = writer.errorString();
        return false;
      },
      error);
}

}  // namespace orbisk
