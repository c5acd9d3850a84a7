/*
 * Builds smoothed exports of a picture: each function copies it, runs Antialiasing on the copy's
 * pixels, and returns the copy's image or saves it as BMP. WithBmpExtension appends ".bmp" only
 * when the name has no suffix.
 */
#include "app/Snapshot.h"

#include <QFileInfo>

#include "raster/Antialiasing.h"
#include "shell/Picture.h"

namespace orbisk {

QImage SmoothedCopy(const Picture& picture) {
  Picture copy = picture;  // Pixels() detaches the copy from the shown picture
  Antialiasing(copy.Pixels());
  return copy.Image();
}

QString WithBmpExtension(const QString& fileName) {
  // Example: "shot" becomes "shot.bmp"; "shot.png" stays as it is.
  if (!QFileInfo(fileName).suffix().isEmpty()) return fileName;
  return fileName + QStringLiteral(".bmp");
}

bool SaveSmoothedBmp(const Picture& picture, const QString& fileName, QString& error) {
  Picture copy = picture;
  Antialiasing(copy.Pixels());
  return copy.SaveBmp(fileName, error);
}

}  // namespace orbisk
