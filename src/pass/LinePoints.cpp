#include "pass/LinePoints.h"

#include <charconv>
#include <cmath>

#include "model/ScriptText.h"
#include "render/PlotLine.h"
#include "render/PolarGeometry.h"

namespace orbisk {
namespace {

// Below this, value * 1000 (a float times 1000 is exact in a double) and its
// nearest integer are exact doubles, and so is the text's digit string.
constexpr double ExactThousandths = 9007199254740992.0;  // 2^53

// Writes value with three decimals at `at`, rounded half to even like the
// full conversion; the largest float needs 44 bytes. Below 2^53 the
// thousandths are one rounding away; that road is several times quicker
// than the general formatter.
char* WriteFixed3(char* at, char* end, float value) {
  const double thousandths = static_cast<double>(value) * 1000.0;
  if (!(std::abs(thousandths) < ExactThousandths))
    return std::to_chars(at, end, static_cast<double>(value), std::chars_format::fixed, 3).ptr;
  const auto n = static_cast<std::int64_t>(std::abs(std::nearbyint(thousandths)));
  if (std::signbit(value)) *at++ = '-';
  at = std::to_chars(at, end, n / 1000).ptr;
  const auto rest = static_cast<int>(n % 1000);
  *at++ = '.';
  *at++ = static_cast<char>('0' + rest / 100);
  *at++ = static_cast<char>('0' + rest / 10 % 10);
  *at++ = static_cast<char>('0' + rest % 10);
  return at;
}

// Calls point(angle, radius) for each point of the list, mapped to absolute
// degrees and pixels; at least once, so an empty list gives one point.
template <typename PointFn>
void ForEachLinePoint(const Session& session, std::int32_t i, std::int32_t j,
                      std::string_view list, PointFn point) {
  std::string_view rest = list;
  do {
    std::string_view radiusText = GetArgument(rest, ";");
    const std::string_view angleText = GetArgument(radiusText, ",");
    const float angle = CompAngle(session, i, j, ToFloat(ReadNumber(angleText)));
    const float radius = CompRadius(session, i, j, ToFloat(ReadNumber(radiusText)));
    point(angle, radius);
  } while (!rest.empty());
}

}  // namespace

float ThreeDecimals(float value) {
  const double thousandths = static_cast<double>(value) * 1000.0;
  const double size = std::abs(thousandths);
  // The text holds n / 1000 exactly and reading it rounds once to a double,
  // as this division does; the sign of a zero survives both ways. Adding and
  // taking away 2^52 rounds half to even below 2^52 (nearbyint without its
  // library call); above it every double is whole. The quotient is below
  // 2^44, so the float needs no saturation.
  if (size < ExactThousandths) {
    constexpr double Shift = 4503599627370496.0;  // 2^52
    const double n = size < Shift ? (size + Shift) - Shift : size;
    return static_cast<float>(std::copysign(n, thousandths) / 1000.0);
  }
  char text[64];
  return ToFloat(ReadNumber(std::string_view(text, WriteFixed3(text, text + sizeof text, value))));
}

std::string ConvertLinePoints(const Session& session, std::int32_t i, std::int32_t j,
                              std::string_view list) {
  std::string result;
  // Converted points are about twice as long as short stored ones; one
  // allocation instead of many for long lines.
  result.reserve(list.size() * 2 + 32);
  ForEachLinePoint(session, i, j, list, [&result](float angle, float radius) {
    char point[128];
    char* at = WriteFixed3(point, point + 64, angle);
    *at++ = ',';
    at = WriteFixed3(at, point + sizeof point - 1, radius);
    *at++ = ';';
    result.append(point, at);
  });
  return result;
}

void PlotLinePoints(Canvas& canvas, const Session& session, std::int32_t i, std::int32_t j,
                    float X, float Y, std::string_view list) {
  LinePath line(canvas, X, Y);
  ForEachLinePoint(session, i, j, list, [&line](float angle, float radius) {
    line.Add(ThreeDecimals(angle), ThreeDecimals(radius));
  });
  line.Finish();
}

}  // namespace orbisk
