#pragma once
// A fast PNG encoder for exported pictures: every row with the "Up" filter
// (plain areas become runs of zeros) and zlib level 1. Qt's writer tries all
// five filters on every row and compresses at the default level, which for a
// 16-megapixel export costs more than a third of drawing it.
#include <string>

#include "raster/Antialiasing.h"
#include "raster/ExactPalette.h"

namespace orbisk {

// PNG file bytes of a 32-bit RGB picture (each pixel a word 0x..RRGGBB) or
// of a palette picture; empty for an empty picture and for pictures too
// large to encode in one piece (Qt's writer, which streams, is the way for
// those).
std::string EncodePng(const PixelView& picture);
std::string EncodePng(const PalettePicture& picture);

}  // namespace orbisk
