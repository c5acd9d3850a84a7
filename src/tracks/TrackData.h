#pragma once
// The rows of a track's file, read for one render and held per segment of
// the track's band. A segment that receives more rows than its arc has
// pixels keeps one combined value per pixel instead (max, mean or sum), so
// a file of any length is drawn in bounded memory and linear time.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/Colour.h"
#include "render/SegmentPlace.h"
#include "tracks/TrackSettings.h"

namespace orbisk {

struct Session;
class IncludeSource;

struct TrackItem {
  std::int64_t Start = 0, End = 0;
  double Value = 0;
  Colour Color = 0;
  bool HasColour = false;
  float Size = 0;  // 0: the track's size
  float Z = 0;
  std::uint32_t NameAt = 0, NameLength = 0;  // in TrackData::Names
};

struct SegmentRows {
  bool Used = false;      // some row landed here
  SegmentPlace Place;
  std::int64_t Pixels = 1;  // along the outer edge of the arc
  std::vector<TrackItem> Items;
  bool Binned = false;
  std::vector<double> Bins;            // Pixels values once binned
  std::vector<std::uint32_t> Counts;   // rows per pixel
};

struct TrackLink {
  std::int32_t Segment1 = 0, Segment2 = 0;
  std::int64_t Start1 = 0, End1 = 0, Start2 = 0, End2 = 0;
  Colour Color = 0;
  bool HasColour = false;
  float Z = 0;
};

// Rows that were not drawn, by reason.
struct TrackSkips {
  std::int64_t Unreadable = 0, UnknownChromosome = 0, NoValue = 0, NoName = 0, Outside = 0,
               Hidden = 0, OverLimit = 0;
  std::int64_t Total() const {
    return Unreadable + UnknownChromosome + NoValue + NoName + Outside + OverLimit;
  }
};

struct TrackData {
  std::vector<SegmentRows> Segments;  // by segment number; [0] unused
  std::vector<TrackLink> Links;
  std::string Names;
  std::int64_t Rows = 0;
  TrackSkips Skips;
  bool AnyValue = false;
  double Low = 0, High = 0;  // the values' range (after binning)
  std::string Error;         // the file could not be read
};

// Reads `path` for the band's segments about the centre (oriX, oriY).
// `problem` is called with the line number and reason of each skipped row.
using RowProblem = void (*)(void* context, std::int64_t line, std::string_view reason);
TrackData ReadTrackData(const Session& session, std::int32_t band, std::int32_t oriX,
                        std::int32_t oriY, const TrackSettings& settings, const std::string& path,
                        RowProblem problem = nullptr, void* context = nullptr);

// The value a binned pixel shows.
double BinValue(const SegmentRows& s, std::size_t pixel, TrackBin bin);

}  // namespace orbisk
