#include "render/CurvedText.h"

#include <cmath>
#include <vector>

#include "model/ScriptText.h"
#include "render/PolarGeometry.h"

namespace orbisk {
namespace {

constexpr double RadiansPerDegree = 3.14159265358979323846 / 180.0;

// The text cut into UTF-8 sequences (a stray continuation byte stays with
// the character before it, as the font engine would draw it).
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (std::size_t k = 1; k <= text.size(); ++k) {
    if (k == text.size() || (static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) {
      out.push_back(text.substr(start, k - start));
      start = k;
    }
  }
  return out;
}

// Advances of the characters in drawn pixels, summing to the drawn width of
// the whole text.
std::vector<double> Advances(Canvas& canvas, const std::vector<std::string_view>& chars,
                             double whole, double scale) {
  std::vector<double> adv;
  double sum = 0;
  for (const std::string_view c : chars) {
    adv.push_back(canvas.TextExtent(c).Width);
    sum += adv.back();
  }
  const double fit = sum > 0 ? whole * scale / sum : 0.0;
  for (double& a : adv) a *= fit;
  return adv;
}

double Turn(double a) {
  double t = std::fmod(a, 360.0);
  return t < 0 ? t + 360.0 : t;
}

}  // namespace

void PlotCurvedText(Canvas& canvas, float X, float Y, float A, float R, std::string_view text,
                    TextStyle flags) {
  if (text.empty()) return;
  const CanvasFont font = canvas.Font();
  const TextSize extent = canvas.TextExtent(text);
  // Text is drawn with a cell of Size pixels, smaller than the font measured
  // in points: the same ratio scales the measured advances.
  const double scale =
      font.Size > 0 && extent.Height > 0 ? static_cast<double>(font.Size) / extent.Height : 0.75;
  const double height = extent.Height * scale;
  const auto chars = Characters(text);
  const std::vector<double> adv = Advances(canvas, chars, extent.Width, scale);
  const bool lower = std::isfinite(A) && Turn(A) > 90 && Turn(A) < 270;
  const double sense = lower ? -1.0 : 1.0;  // anticlockwise reading below
  const double middle = LimitRadius(static_cast<double>(R) + height / 2);
  const double radius = middle > 1 ? middle : 1.0;
  double along = -extent.Width * scale / 2;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    const double phi = A + sense * (along + adv[k] / 2) / radius / RadiansPerDegree;
    along += adv[k];
    const double s = std::sin(phi * RadiansPerDegree), c = std::cos(phi * RadiansPerDegree);
    // Outward (s, -c), clockwise (c, s); the top-left corner is on the
    // outer edge above and on the inner edge below.
    const double out = LimitRadius(static_cast<double>(R) + (lower ? 0.0 : height));
    const double x = X + s * out - sense * c * adv[k] / 2;
    const double y = Y - c * out - sense * s * adv[k] / 2;
    const double rotation = Turn(lower ? 180.0 - phi : -phi);
    canvas.RotatedText(RoundToInt(x), RoundToInt(y), chars[k],
                       RoundToInt(rotation * 10.0) / 10.0, font.Size, font.Color, flags);
  }
}

}  // namespace orbisk
