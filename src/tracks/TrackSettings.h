#pragma once
// The settings of a track block ("feature=type:track"), read from its stored
// text on every render: the data file, the style, the value column, the
// palette and scale, the radius range, the binning and the value rules.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "genome/TrackRow.h"
#include "model/Colour.h"
#include "model/FeatureTypes.h"  // MarkerSymbol

namespace orbisk {

enum class TrackStyle { Histogram, Heatmap, Scatter, Line, Tiles, Text, Links };

// How rows that share a pixel are combined.
enum class TrackBin { Max, Mean, Sum };

// Colours from the low to the high end of the scale, blended between
// neighbours, or in Steps equal steps when Steps > 0.
struct TrackPalette {
  std::vector<Colour> Colours;
  std::int32_t Steps = 0;
  Colour At(double share) const;  // share 0..1, held inside
};

// "rule=MIN,MAX,ACTION": rows whose value lies in MIN..MAX are hidden
// ("hide"), recoloured ("color=C") or resized ("size=N"); the first rule
// that matches a row applies.
struct TrackRule {
  double Min = 0, Max = 0;
  bool Hide = false;
  RowOptions Set;
};

struct TrackSettings {
  std::string File;  // as written
  TrackStyle Style = TrackStyle::Histogram;
  std::int32_t Column = 4;
  TrackPalette Palette;
  std::optional<std::pair<double, double>> Scale;  // automatic when absent
  std::optional<std::pair<double, double>> Radius;  // the segments' radius data range when absent
  TrackBin Bin = TrackBin::Max;
  KaryotypeRows Karyotype = KaryotypeRows::Bands;
  std::vector<TrackRule> Rules;
  double Size = 2;  // marker half size, line width
  MarkerSymbol Symbol = MarkerSymbol::Circle;
  float Pull = 1.0f;         // links: how far the ribbons bow towards the centre
  bool Ribbons = true;       // links: ribbons, or curves ("shape=line")
  // "unmatched=quiet": rows of chromosomes that no segment names are only
  // counted, not listed as problems (a whole-genome file over chosen ones).
  bool QuietUnmatched = false;
};

// Reads the block's lines; unknown keys and values are ignored.
TrackSettings ReadTrackSettings(std::string_view text);

// "C1,C2,..." as colours; a colour in "rgb(...)" keeps its commas, empty
// items are left out.
std::vector<Colour> ReadColourList(std::string_view value);

// The track's style word: histogram, heatmap, scatter, line, tiles, text or
// links; empty for another word.
std::optional<TrackStyle> TrackStyleOf(std::string_view word);

}  // namespace orbisk
