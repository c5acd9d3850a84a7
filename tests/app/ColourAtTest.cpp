// The editor finds colour notation in a line for its highlighting and
// swatches: words, "rgb(" and "rgba(", the swatch carrying the alpha.
#include <gtest/gtest.h>

#include "app/ScriptHighlighter.h"

namespace orbisk {
namespace {

TEST(ColourAt, FindsWordsAndBothNotations) {
  const struct {
    const char* Text;
    int At;
    QColor Expected;  // invalid: no colour there
    int Length;
  } cases[] = {
      {"pen.color=rgba(0,0,255,128)", 10, QColor(0, 0, 255, 128), 17},
      {"brush.color=RGBA( 1 , 2 , 3 , 0 ) rest", 12, QColor(1, 2, 3, 0), 21},
      {"brush.color=rgb(1,2,3)", 12, QColor(1, 2, 3, 255), 10},
      {"pen.color=teal", 10, QColor(0, 128, 128), 4},
      {"pen.color=rgba(1,2,3)", 10, QColor(), 0},
      {"pen.color=rgba(0,0,255,128)", 9, QColor(), 0},
  };
  for (const auto& c : cases) {
    int length = 0;
    const QColor found = ColourAt(QString::fromLatin1(c.Text), c.At, &length);
    EXPECT_EQ(found, c.Expected) << c.Text;
    if (c.Expected.isValid()) EXPECT_EQ(length, c.Length) << c.Text;
  }
}

}  // namespace
}  // namespace orbisk
