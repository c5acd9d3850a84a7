#pragma once
// Named views of a stored feature's fields, one per type that reads numbers:
// the reader stores through Put..., the render pass and the writer read
// through ...Of, so where a type keeps what is written once. Angles are in
// the segment's angle data units, radii in its radius data units.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Orbisk.h"

namespace orbisk {

// A marker's List as its symbol, and back.
MarkerSymbol MarkerSymbolOf(std::string_view list);
std::string MarkerSymbolText(MarkerSymbol symbol);

// The symbol a "symbol:" word names by its start ("cir", "rect", "tri",
// "downtri", "dia"), or current for any other word.
MarkerSymbol SymbolOfWord(std::string_view word, MarkerSymbol current);

// The graph's R1, R2 as the reader last left them, kept by lines and copy
// requests without meaning.
struct RadiusPair {
  float R1 = 0, R2 = 0;
};

struct CopyFields {
  std::int32_t TargetBand = 0;     // A1, rounded when read
  std::int32_t TargetSegment = 0;  // A2
  RadiusPair Radii;                // R1, R2
};
CopyFields CopyRequestOf(const tIndicator& f);
void PutCopyRequest(NewIndicator& f, const CopyFields& c);

struct LineFields {
  std::string Points;  // List: "angle,radius;angle,radius;..."
  RadiusPair Radii;    // R1, R2
};
std::string_view LinePointsOf(const tIndicator& f);
void PutLine(NewIndicator& f, LineFields l);

struct MarkerFields {
  float Angle = 0;     // A1
  float Radius = 0;    // R1
  float HalfSize = 0;  // A2, pixels to each side of the centre
  float Fourth = 0;    // R2, the line's fourth number; not drawn, not written
  MarkerSymbol Symbol = MarkerSymbol::Circle;  // List
};
MarkerFields MarkerOf(const tIndicator& f);
void PutMarker(NewIndicator& f, const MarkerFields& m);

// The filled block (type word "segment").
struct FilledBlockFields {
  float StartAngle = 0, EndAngle = 0;     // A1 <= A2
  float InnerRadius = 0, OuterRadius = 0;  // R1 <= R2
};
FilledBlockFields FilledBlockOf(const tIndicator& f);
void PutFilledBlock(NewIndicator& f, const FilledBlockFields& b);

struct TextFields {
  float Angle = 0;               // A1
  float Radius = 0;              // R1
  std::string_view FontAndText;  // List: the font short form, "|", the text
};
TextFields TextOf(const tIndicator& f);
void PutText(NewIndicator& f, float angle, float radius, std::string_view font,
             std::string_view text);

struct ArcFields {
  float StartAngle = 0, EndAngle = 0;  // A1 <= A2
  float Radius = 0;                    // R1, and R2 the same
};
ArcFields ArcOf(const tIndicator& f);
void PutArc(NewIndicator& f, const ArcFields& a);

struct RadiusLineFields {
  float Angle = 0;                         // A1, and A2 the same
  float InnerRadius = 0, OuterRadius = 0;  // R1 <= R2
};
RadiusLineFields RadiusLineOf(const tIndicator& f);
void PutRadiusLine(NewIndicator& f, const RadiusLineFields& r);

}  // namespace orbisk
