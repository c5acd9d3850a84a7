/*
 * Reads a track's data file into per-segment rows of one band for a single render. Each segment's
 * arc length in pixels is found first. Every line is then split into fields, parsed as an interval
 * or link row, matched to a segment by chromosome name, clipped to that segment's position range
 * and filtered by the track's rules. Interval rows stay as items until a value style has more of
 * them than the segment has pixels; they are then folded into per-pixel bins. Links go into one
 * list. A single count of kept rows, shared by items and links, caps memory, and the value range
 * is taken last from kept items and filled bins.
 */
#include "tracks/TrackData.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "genome/DataFile.h"
#include "genome/GenomeText.h"
#include "model/Limits.h"
#include "model/Session.h"

namespace orbisk {
namespace {

constexpr double Degree = 3.141592653589793 / 180.0;
// Upper bound on a segment's pixel count, and so on the size of its bin arrays.
constexpr std::int64_t MaxPixelsPerSegment = 1 << 16;

// Only these styles require a value on each row, bin their rows and get a value range.
bool UsesValues(TrackStyle s) {
  return s == TrackStyle::Histogram || s == TrackStyle::Heatmap || s == TrackStyle::Scatter ||
         s == TrackStyle::Line;
}

void PlaceSegments(const Session& s, std::int32_t band, std::int32_t oriX, std::int32_t oriY,
                   TrackData& out) {
  const std::int32_t n = s.Graph.Bands[static_cast<std::size_t>(band)].SegmentNumber;
  // Indexed by segment number from 1, so slot 0 stays unused.
  out.Segments.resize(static_cast<std::size_t>(n) + 1);
  for (std::int32_t j = 1; j <= n; ++j) {
    SegmentRows& t = out.Segments[static_cast<std::size_t>(j)];
    t.Place = PlaceOfSegment(s, band, j, oriX, oriY);
    // The angular span in degrees times radians per degree times the radius gives the arc length:
    // a 90 degree span at radius 200 gives 314.16, rounded up to 315 pixels.
    const double arc = std::abs(t.Place.Res * (t.Place.ADR2 - t.Place.Origin)) * Degree *
                       (static_cast<double>(t.Place.SR1) + t.Place.DY);
    // At least one pixel, so binning always has a slot to write into.
    t.Pixels = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::ceil(arc)), 1,
                                        MaxPixelsPerSegment);
  }
}

class Reader {
 public:
  Reader(const Session& s, std::int32_t band, const TrackSettings& t, TrackData& out)
      : Settings_(t), Out_(out) {
    const tBands& b = s.Graph.Bands[static_cast<std::size_t>(band)];
    // Unnamed segments cannot be matched; on duplicate keys emplace keeps the lowest segment
    // number.
    for (std::int32_t j = 1; j <= b.SegmentNumber; ++j)
      if (!b.Segments[static_cast<std::size_t>(j)].Name.empty())
        ByName_.emplace(ChromosomeKey(b.Segments[static_cast<std::size_t>(j)].Name), j);
  }

  void Row(const std::vector<std::string_view>& fields);
  RowProblem Problem = nullptr;
  void* Context = nullptr;
  std::int64_t Line = 0;

 private:
  std::int32_t SegmentOf(std::string_view chrom);
  void Skip(std::int64_t& counter, std::string_view reason, std::string_view chrom = {});
  void SkipUnknown(std::string_view chrom);
  bool Clip(std::int32_t segment, std::int64_t& start, std::int64_t& end);
  bool Keep();
  void Interval(const TrackRow& row, std::int32_t segment);
  void Link(const TrackRow& row);
  void Add(SegmentRows& s, const TrackItem& item);
  void Bin(SegmentRows& s, const TrackItem& item);

  const TrackSettings& Settings_;
  TrackData& Out_;
  std::unordered_map<std::string, std::int32_t> ByName_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  static constexpr std::size_t MaxWrittenNames = 512;
  // The transparent hash and equality let find take a string_view without building a std::string.
  std::unordered_map<std::string, std::int32_t, NameHash, std::equal_to<>> Written_;
  std::string LastChrom_;
  // -1 marks the one-entry cache as empty; 0, a cached unknown name, is a valid answer.
  std::int32_t LastSegment_ = -1;
  // Rows held as items or links across all segments, checked against MaxTrackRows.
  std::int64_t Kept_ = 0;
  // Reused for every row, so its strings keep their storage between rows.
  TrackRow Row_;
};

// Names as the file writes them are remembered (a few hundred at most), so
// that links, which change chromosome from row to row, are not matched anew.
std::int32_t Reader::SegmentOf(std::string_view chrom) {
  // Consecutive rows of one chromosome return here without hashing.
  if (LastSegment_ >= 0 && chrom == LastChrom_) return LastSegment_;
  LastChrom_.assign(chrom);
  if (const auto seen = Written_.find(chrom); seen != Written_.end()) {
    LastSegment_ = seen->second;
    return LastSegment_;
  }
  const auto found = ByName_.find(ChromosomeKey(chrom));
  // 0 means no segment and is cached too, so an unknown name is looked up only once.
  LastSegment_ = found == ByName_.end() ? 0 : found->second;
  // Past 512 names, lookups still succeed through ByName_ but are no longer remembered.
  if (Written_.size() < MaxWrittenNames) Written_.emplace(chrom, LastSegment_);
  return LastSegment_;
}

void Reader::Skip(std::int64_t& counter, std::string_view reason, std::string_view chrom) {
  // The counter moves even with no Problem callback, so the totals stay right.
  ++counter;
  if (Problem == nullptr) return;
  if (chrom.empty()) return Problem(Context, Line, reason);
  Problem(Context, Line, std::string(reason) + " \"" + std::string(chrom) + "\"");
}

void Reader::SkipUnknown(std::string_view chrom) {
  if (Settings_.QuietUnmatched) return void(++Out_.Skips.UnknownChromosome);
  Skip(Out_.Skips.UnknownChromosome, "unknown chromosome", chrom);
}

// The interval cut to the segment's range; false when it lies wholly outside.
bool Reader::Clip(std::int32_t segment, std::int64_t& start, std::int64_t& end) {
  const SegmentPlace& p = Out_.Segments[static_cast<std::size_t>(segment)].Place;
  // A reversed interval is swapped first, so 1200..950 is treated as 950..1200.
  if (start > end) std::swap(start, end);
  // The segment's range may run either way, so its ends are ordered before comparing.
  const double low = std::min(p.Origin, p.ADR2), high = std::max(p.Origin, p.ADR2);
  if (static_cast<double>(end) < low || static_cast<double>(start) > high) return false;
  // With range 0..1000, 950..1200 becomes 950..1000; fractional range ends are rounded inward.
  start = std::max(start, static_cast<std::int64_t>(std::ceil(low)));
  end = std::min(end, static_cast<std::int64_t>(std::floor(high)));
  return true;
}

// Room for one more row that is kept as it is.
bool Reader::Keep() {
  if (Kept_ >= MaxTrackRows) {
    Skip(Out_.Skips.OverLimit, "more rows than a track keeps");
    return false;
  }
  ++Kept_;
  return true;
}

void Reader::Row(const std::vector<std::string_view>& fields) {
  const bool links = Settings_.Style == TrackStyle::Links;
  const RowFault fault = links ? ReadLinkRow(fields, Row_)
                               : ReadIntervalRow(fields, Settings_.Column, Settings_.Karyotype, Row_);
  // Rows with this fault are neither counted in Rows nor reported.
  if (fault == RowFault::Other) return;
  ++Out_.Rows;
  if (fault == RowFault::Unreadable) return Skip(Out_.Skips.Unreadable, "unreadable row");
  const std::int32_t segment = SegmentOf(Row_.Chrom);
  if (segment == 0) return SkipUnknown(Row_.Chrom);
  if (links) return Link(Row_);
  Interval(Row_, segment);
}

void Reader::Link(const TrackRow& row) {
  TrackLink link;
  // The cache makes this repeat of Row's lookup return at once; Row has already rejected a zero
  // here.
  link.Segment1 = SegmentOf(row.Chrom);
  link.Segment2 = SegmentOf(row.Chrom2);
  if (link.Segment2 == 0) return SkipUnknown(row.Chrom2);
  link.Start1 = row.Start, link.End1 = row.End, link.Start2 = row.Start2, link.End2 = row.End2;
  if (!Clip(link.Segment1, link.Start1, link.End1) || !Clip(link.Segment2, link.Start2, link.End2))
    return Skip(Out_.Skips.Outside, "outside its chromosome");
  link.Color = row.Options.Color;
  link.HasColour = row.Options.HasColour;
  link.Z = static_cast<float>(row.Options.Z);
  if (!Keep()) return;
  Out_.Links.push_back(link);
  // Only the first segment is marked used.
  Out_.Segments[static_cast<std::size_t>(link.Segment1)].Used = true;
}

void Reader::Interval(const TrackRow& row, std::int32_t segment) {
  TrackItem item;
  item.Start = row.Start, item.End = row.End;
  // Clipping runs before the value and name checks, so an out-of-range row counts as Outside even
  // if it also lacks a value.
  if (!Clip(segment, item.Start, item.End)) return Skip(Out_.Skips.Outside, "outside its chromosome");
  RowOptions options = row.Options;
  if (UsesValues(Settings_.Style) && !row.HasValue) return Skip(Out_.Skips.NoValue, "no value");
  if (Settings_.Style == TrackStyle::Text && row.Name.empty())
    return Skip(Out_.Skips.NoName, "no name");
  if (row.HasValue) {
    for (const TrackRule& rule : Settings_.Rules) {
      if (row.Value < rule.Min || row.Value > rule.Max) continue;
      // Hidden rows are counted but not passed to Problem.
      if (rule.Hide) return void(++Out_.Skips.Hidden);
      if (rule.Set.HasColour) options.HasColour = true, options.Color = rule.Set.Color;
      if (rule.Set.HasSize) options.HasSize = true, options.Size = rule.Set.Size;
      // Only the first rule whose closed range holds the value applies.
      break;
    }
  }
  item.Value = row.Value;
  item.Color = options.Color;
  item.HasColour = options.HasColour;
  item.Size = options.HasSize ? static_cast<float>(options.Size) : 0.0f;
  item.Z = static_cast<float>(options.Z);
  if (Settings_.Style == TrackStyle::Text) {
    item.NameAt = static_cast<std::uint32_t>(Out_.Names.size());
    item.NameLength = static_cast<std::uint32_t>(row.Name.size());
    // Names share one string; each item holds an offset and length instead of its own string.
    Out_.Names.append(row.Name);
  }
  Add(Out_.Segments[static_cast<std::size_t>(segment)], item);
}

void Reader::Add(SegmentRows& s, const TrackItem& item) {
  s.Used = true;
  // Once a segment is binned, further rows do not draw on the kept-row budget.
  if (s.Binned) return Bin(s, item);
  if (!Keep()) return;
  s.Items.push_back(item);
  // Styles without values keep every row up to the budget. Value styles keep rows until they
  // outnumber pixels, as the 316th row of a 315-pixel segment does.
  if (!UsesValues(Settings_.Style) || static_cast<std::int64_t>(s.Items.size()) <= s.Pixels) return;
  // More rows than pixels: from now on one value per pixel.
  s.Binned = true;
  s.Bins.assign(static_cast<std::size_t>(s.Pixels), 0.0);
  s.Counts.assign(static_cast<std::size_t>(s.Pixels), 0);
  for (const TrackItem& kept : s.Items) Bin(s, kept);
  // Rows folded into bins return their share of the budget for other segments.
  Kept_ -= static_cast<std::int64_t>(s.Items.size());
  // Swapping with an empty vector frees the storage, which clear would keep.
  std::vector<TrackItem>().swap(s.Items);
}

// Into the pixel of the interval's middle.
void Reader::Bin(SegmentRows& s, const TrackItem& item) {
  const SegmentPlace& p = s.Place;
  const double middle = (static_cast<double>(item.Start) + static_cast<double>(item.End)) / 2;
  // With range 0..1000 over 315 pixels, a middle of 500 gives share 0.5 and pixel 157; the clamp
  // catches middles at or past the range's ends.
  const double share = (middle - p.Origin) / (p.ADR2 - p.Origin);
  const auto k = static_cast<std::size_t>(
      std::clamp<double>(std::floor(share * static_cast<double>(s.Pixels)), 0, s.Pixels - 1));
  double& bin = s.Bins[k];
  // The first row in a pixel seeds Max directly, so all-negative values are never compared with
  // the initial 0. Mean and Sum both add here, and Mean divides later in BinValue.
  if (Settings_.Bin == TrackBin::Max) bin = s.Counts[k] == 0 ? item.Value : std::max(bin, item.Value);
  else bin += item.Value;
  ++s.Counts[k];
}

void ValueRange(TrackData& out, TrackBin bin) {
  const auto take = [&out](double v) {
    // The first value seeds both ends, so an unset 0 never enters the range.
    if (!out.AnyValue) out.Low = out.High = v, out.AnyValue = true;
    out.Low = std::min(out.Low, v);
    out.High = std::max(out.High, v);
  };
  for (const SegmentRows& s : out.Segments) {
    for (const TrackItem& item : s.Items) take(item.Value);
    // Bins are read through BinValue in the track's mode, so the range matches what is drawn;
    // empty pixels are skipped.
    for (std::size_t k = 0; k < s.Bins.size(); ++k)
      if (s.Counts[k] > 0) take(BinValue(s, k, bin));
  }
}

}  // namespace

double BinValue(const SegmentRows& s, std::size_t pixel, TrackBin bin) {
  // An empty pixel returns its stored 0 instead of dividing by zero.
  if (bin == TrackBin::Mean && s.Counts[pixel] > 0) return s.Bins[pixel] / s.Counts[pixel];
  return s.Bins[pixel];
}

TrackData ReadTrackData(const Session& session, std::int32_t band, std::int32_t oriX,
                        std::int32_t oriY, const TrackSettings& settings, const std::string& path,
                        RowProblem problem, void* context) {
  TrackData out;
  // Segments are placed before the file opens, so on an open failure the result still has its
  // segments and carries Error.
  PlaceSegments(session, band, oriX, oriY, out);
  DataLines lines;
  if (!lines.Open(path, session.Includes, out.Error)) return out;
  Reader reader(session, band, settings, out);
  reader.Problem = problem;
  reader.Context = context;
  std::vector<std::string_view> fields;
  std::string_view line;
  while (lines.Next(line)) {
    if (IsNoDataLine(line)) continue;
    // Set before Row, so any Problem report names this line.
    reader.Line = lines.LineNumber();
    SplitFields(line, fields);
    reader.Row(fields);
  }
  // Rows read before a read error are kept alongside the error.
  if (!lines.Error().empty()) out.Error = "read error: " + lines.Error();
  if (UsesValues(settings.Style)) ValueRange(out, settings.Bin);
  return out;
}

}  // namespace orbisk
