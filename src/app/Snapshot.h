#pragma once
// Exports of the render picture: always smoothed by the 3 x 3 box filter,
// never zoomed.
#include <QImage>
#include <QString>

namespace orbisk {

class Picture;

// A smoothed copy of the picture; the picture itself is left as it is.
QImage SmoothedCopy(const Picture& picture);

// A file name without an extension gets ".bmp"; any other extension stays.
QString WithBmpExtension(const QString& fileName);

// Saves the smoothed picture as a 24-bit BMP. False, with the reason in
// `error`, when the file cannot be written (an existing file then stays).
bool SaveSmoothedBmp(const Picture& picture, const QString& fileName, QString& error);

}  // namespace orbisk
