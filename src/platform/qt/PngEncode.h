#pragma once
// A fast PNG encoder for exported pictures: every row with the "Up" filter
// (plain areas become runs of zeros) and zlib level 1. Qt's writer tries all
// five filters on every row and compresses at the default level, which for a
// 16-megapixel export costs more than a third of drawing it.
#include <QByteArray>
#include <QImage>

namespace orbisk {

// `image` (32-bit RGB, or 8-bit with a colour table) as PNG file bytes; empty
// for other formats and for pictures too large to encode in one piece (Qt's
// writer is the way for those).
QByteArray EncodePng(const QImage& image);

}  // namespace orbisk
