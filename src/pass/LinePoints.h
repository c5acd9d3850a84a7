#pragma once
// A line feature's point list ("angle,radius;...", segment data units) mapped
// to absolute angles and pixel radii, each kept with three decimals.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbisk {

class Canvas;
struct Session;

// The value `value` reads back as once written with three decimals (rounded
// half to even): the thousandths computed directly while they are exact in a
// double, the written text read back beyond that (and for NaN).
float ThreeDecimals(float value);

// The list converted to text, "a.aaa,r.rrr;" per point. Needs the render
// frame of (i, j).
std::string ConvertLinePoints(const Session& session, std::int32_t i, std::int32_t j,
                              std::string_view list);

// Draws the list as PlotLine draws its converted text, pixel for pixel,
// without writing and reading the text. Needs the render frame of (i, j).
void PlotLinePoints(Canvas& canvas, const Session& session, std::int32_t i, std::int32_t j,
                    float X, float Y, std::string_view list);

}  // namespace orbisk
