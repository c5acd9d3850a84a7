/*
 * Learns from Qt's shaping of printable ASCII text and answers later texts from what it learnt.
 * Learn records each character's glyph and the x distance to its right neighbour. LearnWidth takes
 * a text's measured width, subtracts the known pair advances, and keeps the remainder as the
 * advance of the text's last character. Place and Width answer only when every character and pair
 * needed is known and Usable_ is still set. Keep clears Usable_ for good when a slot gets a
 * second, different value.
 */
#include "platform/qt/AsciiShaping.h"

#include <cmath>
#include <limits>

namespace orbisk {
namespace {

// NaN marks an unlearnt advance, because any real advance (zero or negative too) may be learnt,
// and any sum that touches an unlearnt one stays NaN.
constexpr double NotSeen = std::numeric_limits<double>::quiet_NaN();

}  // namespace

AsciiShaping::AsciiShaping() : Pair_(static_cast<std::size_t>(Count) * Count, NotSeen) {
  Glyph_.fill(-1);
  Last_.fill(NotSeen);
}

int AsciiShaping::Code(QChar c) {
  const int code = c.unicode() - First;
  // For example, 'A' (0x41) gives 32, the space gives -1, and 0x7F gives 94, which equals Count
  // and is rejected.
  return code >= 0 && code < Count ? code : -1;
}

bool AsciiShaping::Codes(const QString& text, std::vector<int>& codes) const {
  // Without an origin nothing has been learnt yet, so there is no start to place a text from.
  if (!Usable_ || !HaveOrigin_ || text.isEmpty()) return false;
  codes.clear();
  for (const QChar c : text) {
    const int code = Code(c);
    if (code < 0) return false;
    codes.push_back(code);
  }
  return true;
}

// Positions are sums of advances in 1/64 pixel, so adding the learnt
// advances in doubles gives Qt's positions exactly.
bool AsciiShaping::Place(const QString& text, std::vector<std::uint32_t>& glyphs,
                         std::vector<QPointF>& positions) const {
  std::vector<int> codes;
  if (!Codes(text, codes)) return false;
  glyphs.clear();
  positions.clear();
  QPointF at = Origin_;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (Glyph_[codes[i]] < 0) return false;
    glyphs.push_back(static_cast<std::uint32_t>(Glyph_[codes[i]]));
    positions.push_back(at);
    if (i + 1 == codes.size()) break;
    const double advance = Pair_[codes[i] * Count + codes[i + 1]];
    if (std::isnan(advance)) return false;
    at.rx() += advance;
  }
  return true;
}

double AsciiShaping::Width(const QString& text) const {
  std::vector<int> codes;
  if (!Codes(text, codes)) return -1;
  // For "AB" this is Last_ of B plus the A-to-B pair.
  double width = Last_[codes.back()];
  for (std::size_t i = 0; i + 1 < codes.size(); ++i) width += Pair_[codes[i] * Count + codes[i + 1]];
  return std::isnan(width) ? -1 : width;
}

void AsciiShaping::Keep(double& slot, double value) {
  // A slot keeps its first value; a different later value means the advance depends on more than
  // the pair, so the font is no longer used.
  if (!std::isnan(slot) && slot != value) Usable_ = false;
  slot = value;
}

void AsciiShaping::Learn(const QString& text, const QList<quint32>& glyphs,
                         const QList<QPointF>& positions) {
  if (!Learnable(text)) return;
  std::vector<int> codes;
  for (const QChar c : text) codes.push_back(Code(c));
  if (glyphs.size() != text.size() || positions.size() != text.size()) {
    Usable_ = false;  // ligatures or a fallback font
    return;
  }
  // The first learnt text's start becomes the origin of every placed text, so each later text must
  // start at that same point.
  if (!HaveOrigin_) Origin_ = positions[0];
  HaveOrigin_ = true;
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    std::int64_t& glyph = Glyph_[codes[i]];
    if ((glyph >= 0 && glyph != glyphs[i]) || positions[i].y() != Origin_.y()) Usable_ = false;
    glyph = glyphs[i];
    if (i + 1 < glyphs.size()) {
      Keep(Pair_[codes[i] * Count + codes[i + 1]], positions[i + 1].x() - positions[i].x());
    }
  }
  if (positions[0] != Origin_) Usable_ = false;
}

bool AsciiShaping::Learnable(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    if (Code(c) < 0) return false;
  }
  return true;
}

// Qt rounds a width in 1/64 pixel half up.
void AsciiShaping::LearnWidth(const QString& text, double width, int rounded) {
  // For example, a width of 12.5 passes with rounded 13 but clears Usable_ with rounded 12.
  if (std::floor(width + 0.5) != rounded) Usable_ = false;
  std::vector<int> codes;
  if (!Codes(text, codes)) return;
  double pairs = 0;
  for (std::size_t i = 0; i + 1 < codes.size(); ++i) pairs += Pair_[codes[i] * Count + codes[i + 1]];
  // Only when every pair is known is the remainder the last character's own advance.
  if (!std::isnan(pairs)) Keep(Last_[codes.back()], width - pairs);
}

}  // namespace orbisk
