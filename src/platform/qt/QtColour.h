#pragma once
// Script colours (red | green << 8 | blue << 16, 255 - alpha on top) as Qt colours.
#include <QColor>

#include "model/Colour.h"

namespace orbisk {

inline QColor ToQColor(Colour c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF), ColourAlpha(c));
}

}  // namespace orbisk
