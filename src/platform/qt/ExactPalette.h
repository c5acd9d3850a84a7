#pragma once
// Pictures drawn aliased hold few colours; written as a palette picture the
// PNG encoder has a third of the bytes to filter and compress, which makes
// large exports several times faster and their files smaller.
#include <QImage>

namespace orbisk {

// `image` (32-bit RGB) as an 8-bit palette image of exactly the same
// colours, or a null image when it holds more than 256 colours.
QImage ExactPalette(const QImage& image);

}  // namespace orbisk
