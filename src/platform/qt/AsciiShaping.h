#pragma once
// What Qt's shaping gives printable ASCII text in one font, learnt from the
// texts it shaped: the glyph of each character, the advance from each
// character to the next (kerning included) and the advance of a character
// that ends a text. A text whose characters and neighbouring pairs have all
// been seen is placed from these without shaping it again: names of many
// bars repeat few characters and pairs, and shaping each name cost more than
// drawing it. A font is never placed from them once its shaping of such text
// gave other than one glyph per character (ligatures), or an advance of a
// pair or a glyph of a character that changed with the text around it.
#include <array>
#include <cstdint>
#include <vector>

#include <QList>
#include <QPointF>
#include <QString>

namespace orbisk {

class AsciiShaping {
 public:
  AsciiShaping();

  // Glyphs and their positions for `text` (the positions Qt's shaping gave,
  // to the bit), or false when something in it was not learnt.
  bool Place(const QString& text, std::vector<std::uint32_t>& glyphs,
             std::vector<QPointF>& positions) const;
  // The advance of the whole text, or a negative number when not learnt.
  double Width(const QString& text) const;

  // Learns from one shaping of `text` into one run of glyphs.
  void Learn(const QString& text, const QList<quint32>& glyphs, const QList<QPointF>& positions);
  // Learns the advance of the text's last character from the text's width,
  // as Qt gives it exactly and `rounded` (its width in whole pixels).
  void LearnWidth(const QString& text, double width, int rounded);
  // Whether the text is made of characters this learns.
  static bool Learnable(const QString& text);

 private:
  static constexpr int First = 0x21;  // '!'; the space is left to Qt
  static constexpr int Count = 0x7F - First;
  static int Code(QChar c);  // index of a learnable character, else -1
  bool Codes(const QString& text, std::vector<int>& codes) const;
  void Keep(double& slot, double value);

  bool Usable_ = true;
  bool HaveOrigin_ = false;
  QPointF Origin_;
  std::array<std::int64_t, Count> Glyph_;  // -1 until seen
  std::array<double, Count> Last_;         // NaN until seen
  std::vector<double> Pair_;               // Count x Count, NaN until seen
};

}  // namespace orbisk
