// The 3 x 3 box filter of the picture export.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "raster/Antialiasing.h"

namespace orbisk {
namespace {

// A picture of 4-byte pixels with optional padding at the end of each row.
struct Picture {
  // Each row holds Width * 4 pixel bytes plus the padding, and every byte starts as 0xEE so that
  // any byte the filter never writes can be recognised afterwards.
  Picture(std::int32_t w, std::int32_t h, std::int32_t padding = 0)
      : Width(w), Height(h), Stride(w * 4 + padding),
        Bytes(static_cast<std::size_t>(Stride) * h, 0xEE) {}
  // Rows are stored top-down. An x equal to Width points at the row's padding, which the all-white
  // test reads this way.
  std::uint8_t* Pixel(std::int32_t x, std::int32_t y) { return Bytes.data() + y * Stride + x * 4; }
  // Only pixel bytes are written, so the padding keeps its 0xEE.
  void Fill(std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t extra) {
    for (std::int32_t y = 0; y < Height; ++y)
      for (std::int32_t x = 0; x < Width; ++x) Set(x, y, b, g, r, extra);
  }
  // Bytes are laid out blue, green, red, then a fourth byte that the filter must leave as it was.
  void Set(std::int32_t x, std::int32_t y, std::uint8_t b, std::uint8_t g, std::uint8_t r,
           std::uint8_t extra) {
    std::uint8_t* p = Pixel(x, y);
    p[0] = b;
    p[1] = g;
    p[2] = r;
    p[3] = extra;
  }
  // The view is top-down with a positive BytesPerLine; the random test makes its bottom-up view by
  // hand.
  PixelView View() { return {Bytes.data(), Width, Height, Stride}; }
  std::int32_t Width, Height, Stride;
  std::vector<std::uint8_t> Bytes;
};

// Only the three colour bytes are checked; callers test the fourth byte on its own.
bool IsWhite(const std::uint8_t* p) { return p[0] == 255 && p[1] == 255 && p[2] == 255; }

// Every 3 x 3 window inside the frame (x 1..4, y 1..3) holds nine equal values, so their mean is
// that value again.
TEST(Antialiasing, OneColourKeepsItsColourInsideAWhiteFrame) {
  Picture pic(6, 5);
  pic.Fill(10, 20, 30, 77);
  Antialiasing(pic.View());
  for (std::int32_t y = 0; y < 5; ++y)
    for (std::int32_t x = 0; x < 6; ++x) {
      const std::uint8_t* p = pic.Pixel(x, y);
      const bool frame = x == 0 || y == 0 || x == 5 || y == 4;
      if (frame) {
        EXPECT_TRUE(IsWhite(p)) << x << "," << y;
      } else {
        EXPECT_EQ(p[0], 10);
        EXPECT_EQ(p[1], 20);
        EXPECT_EQ(p[2], 30);
      }
      EXPECT_EQ(p[3], 77) << "fourth byte kept at " << x << "," << y;
    }
}

// a vertical black line one pixel wide on white becomes a band three
// pixels wide whose colour bytes are all 170 (6 * 255 div 9).
TEST(Antialiasing, OnePixelBlackLineBecomesThreePixelsOf170) {
  // Column 5 falls in the windows of columns 4, 5 and 6. Each of those windows has three black and
  // six white pixels: 6 * 255 = 1530, and 1530 / 9 = 170.
  Picture pic(11, 7);
  pic.Fill(255, 255, 255, 0);
  for (std::int32_t y = 0; y < 7; ++y) pic.Set(5, y, 0, 0, 0, 0);
  Antialiasing(pic.View());
  for (std::int32_t y = 1; y < 6; ++y)
    for (std::int32_t x = 1; x < 10; ++x) {
      const std::uint8_t expected = (x >= 4 && x <= 6) ? 170 : 255;
      for (int c = 0; c < 3; ++c) EXPECT_EQ(pic.Pixel(x, y)[c], expected) << x << "," << y;
    }
  for (std::int32_t x = 0; x < 11; ++x) {
    EXPECT_TRUE(IsWhite(pic.Pixel(x, 0)));
    EXPECT_TRUE(IsWhite(pic.Pixel(x, 6)));
  }
}

// A 3 x 3 picture has one interior pixel, (1,1), and its window is the whole picture.
TEST(Antialiasing, MeanIsTruncatedPerByte) {
  Picture pic(3, 3);
  pic.Fill(0, 0, 0, 5);
  pic.Set(0, 0, 8, 17, 255, 5);  // one of nine: 8/9 = 0, 17/9 = 1, 255/9 = 28
  Antialiasing(pic.View());
  const std::uint8_t* centre = pic.Pixel(1, 1);
  EXPECT_EQ(centre[0], 0);
  EXPECT_EQ(centre[1], 1);
  EXPECT_EQ(centre[2], 28);
  EXPECT_EQ(centre[3], 5);
  EXPECT_TRUE(IsWhite(pic.Pixel(0, 0)));
  EXPECT_TRUE(IsWhite(pic.Pixel(2, 2)));
}

// With a width or height below 3 no pixel has a full window, so every pixel turns white. The
// fourth byte (44) and the 4 padding bytes stay as they were.
TEST(Antialiasing, PicturesWithoutInteriorBecomeAllWhite) {
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{2, 9},
                             std::pair{9, 2}, std::pair{1, 5}}) {
    Picture pic(w, h, 4);
    pic.Fill(1, 2, 3, 44);
    Antialiasing(pic.View());
    for (std::int32_t y = 0; y < h; ++y) {
      for (std::int32_t x = 0; x < w; ++x) {
        EXPECT_TRUE(IsWhite(pic.Pixel(x, y))) << w << "x" << h;
        EXPECT_EQ(pic.Pixel(x, y)[3], 44);
      }
      for (int k = 0; k < 4; ++k) EXPECT_EQ(pic.Pixel(w, y)[k], 0xEE);  // padding untouched
    }
  }
}

// A default view, a zero width or a negative height must write nothing, so every byte stays 0xEE.
TEST(Antialiasing, EmptyPicturesAreLeftAlone) {
  Antialiasing({});
  Picture pic(4, 4);
  Antialiasing({pic.Bytes.data(), 0, 4, pic.Stride});
  Antialiasing({pic.Bytes.data(), 4, -1, pic.Stride});
  for (std::uint8_t b : pic.Bytes) EXPECT_EQ(b, 0xEE);
}

// Against a plain nine-term sum on the unchanged source, for a random
// picture with padded rows, stored top-down and bottom-up.
TEST(Antialiasing, MatchesTheNineTermMeanOfTheSource) {
  for (bool bottomUp : {false, true}) {
    const std::int32_t w = 37, h = 23;
    Picture pic(w, h, 8);
    std::mt19937 random(7);
    for (std::uint8_t& b : pic.Bytes) b = static_cast<std::uint8_t>(random());
    // The filter works in place, so the expected means must come from this untouched copy and not
    // from neighbours that were already overwritten.
    const Picture source = pic;
    PixelView view = pic.View();
    // Bits points at the last stored row and the stride is negative, so view row y is stored row h
    // - 1 - y; the at lambda maps rows the same way.
    if (bottomUp) {
      view.Bits = pic.Bytes.data() + (h - 1) * pic.Stride;
      view.BytesPerLine = -pic.Stride;
    }
    Antialiasing(view);
    auto at = [&](const Picture& p, std::int32_t x, std::int32_t y) {
      const std::int32_t row = bottomUp ? h - 1 - y : y;
      return p.Bytes.data() + row * p.Stride + x * 4;
    };
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < w; ++x) {
        const std::uint8_t* out = at(pic, x, y);
        EXPECT_EQ(out[3], at(source, x, y)[3]);
        for (int c = 0; c < 3; ++c) {
          unsigned expected = 255;
          // Border pixels are expected to be white. Interior pixels get the truncated mean of nine
          // bytes.
          if (x > 0 && y > 0 && x < w - 1 && y < h - 1) {
            unsigned sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
              for (int dx = -1; dx <= 1; ++dx) sum += at(source, x + dx, y + dy)[c];
            expected = sum / 9;
          }
          ASSERT_EQ(out[c], expected) << x << "," << y << " byte " << c;
        }
      }
    // The 8 random padding bytes of each row must match the source.
    for (std::int32_t y = 0; y < h; ++y)
      for (int k = 0; k < 8; ++k)
        EXPECT_EQ(pic.Bytes[y * pic.Stride + w * 4 + k], source.Bytes[y * pic.Stride + w * 4 + k]);
  }
}

}  // namespace
}  // namespace orbisk
