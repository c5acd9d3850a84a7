/*
 * Writes the session's graph model out as script text by appending four sections in a fixed order
 * through one ScriptLines buffer: graph settings, band definitions, segment definitions and the
 * stored features. The buffer is reserved from a size estimate before anything is written. Bands
 * are written before segments because "band.segmentnumber" sets how far a later
 * "segment=segment:N" selection may reach. The segment and feature sections each re-select every
 * band with "band=band:N" before the lines that belong to it.
 */
#include "script/SaveScript.h"

#include <algorithm>

#include "model/Session.h"
#include "script/SaveFeatures.h"
#include "script/ScriptLines.h"

namespace orbisk {
namespace {

void WriteGraph(ScriptLines& w, const tOrbisk& g, const PictureSize& picture) {
  // Width and height are both written as the smaller side of the picture, so the graph is square;
  // for example, an 800×600 picture gives 600 for both.
  const std::int32_t side = std::min(picture.Width, picture.Height);
  w.Line("QX-Orbisk_v1.00a");
  // End() with no text before it writes an empty line, which separates the header from the
  // settings.
  w.End();
  w.Banner("#----- basic graph definitions -----");
  w.Text("graph.ori.x=").Int(g.OriX).End();
  w.Text("graph.ori.y=").Int(g.OriY).End();
  w.Text("graph.width=").Int(side).End();
  w.Text("graph.height=").Int(side).End();
  w.Text("graph.inborder=").Num(g.InBorder).End();
  w.Text("graph.outborder=").Num(g.OutBorder).End();
  w.Text("graph.bandspacer=").Num(g.BandSpacer).End();
  w.Text("graph.segmentspacer=").Num(g.RightSegmentBorder).End();
  w.Text("graph.arc=").Num(g.A2).End();
  w.Text("graph.angleoffset=").Num(g.Rot).End();
  w.Text("graph.datarange=").Pair(g.DR1, g.DR2).End();
  // This line is written only when keeping text case is on; otherwise no "graph.textcase" line is
  // written at all.
  if (g.KeepTextCase) w.Line("graph.textcase=keep");
  w.End();
  // The band count comes before the band lines that select bands 1 to BandNum.
  w.Text("graph.bandnum=").Int(g.BandNum).End();
  w.End();
}

void WriteBands(ScriptLines& w, const tOrbisk& g) {
  w.Banner("#----- basic band definitions -----");
  for (std::int32_t b = 1; b <= g.BandNum; ++b) {
    const tBands& band = g.Bands[b];
    w.Text("band=band:").Int(b).End();
    w.Text("band.brush.color=").Colour(band.BColor).End();
    w.Text("band.brush.penwidth=").Int(band.PenWidth).End();
    w.Text("band.pen.color=").Colour(band.PColor).End();
    w.Text("band.arc=").Pair(band.A1, band.A2).End();
    w.Text("band.radius=").Pair(band.R1, band.R2).End();
    // The segment count is written here, ahead of the segment section, because SelectSegment
    // clamps a "segment:N" selection to the band's SegmentNumber.
    w.Text("band.segmentnumber=").Int(band.SegmentNumber).End();
  }
}

void WritePen(ScriptLines& w, const AxisPen& pen) {
  w.Text("pen.color=").Colour(pen.Color).End();
  w.Text("pen.width=").Int(pen.Width).End();
}

// Ticks and grid with the pen and font each was read with.
void WriteAxes(ScriptLines& w, const tSegmentAxes& axes) {
  if (axes.Minor != 0 || axes.Major != 0) {
    WritePen(w, axes.TickPen);
    // Tick lines are written only when either count is non-zero. The pen lines go first so the
    // tick line takes that pen, and the Relative flag picks which of the two keys is used.
    w.Text(axes.Relative ? "segment.relativeticks=" : "segment.ticks=").Pair(axes.Minor, axes.Major).End();
  }
  if (axes.Divisor != 0) {
    // The label font line goes first so the labels take it when the script is read back.
    WriteFontLine(w, axes.LabelFont);
    w.Text("segment.ticklabels=").Num(axes.Divisor).Text(",").Text(axes.Suffix).End();
  }
  if (axes.GridSteps > 0) {
    // The grid takes the pen and font written just before it.
    WritePen(w, axes.GridPen);
    WriteFontLine(w, axes.GridFont);
    w.Text("segment.grid=").Int(axes.GridSteps).End();
  }
}

void WriteSegment(ScriptLines& w, std::int32_t s, const tSegment& seg) {
  w.Text("segment=segment:").Int(s).End();
  w.Text("segment.brush.color=").Colour(seg.BColor).End();
  w.Text("segment.brush.penwidth=").Int(seg.PenWidth).End();
  w.Text("segment.pen.color=").Colour(seg.PColor).End();
  w.Text("segment.arc=").Pair(seg.A1, seg.A2).End();
  w.Text("segment.radius=").Pair(seg.R1, seg.R2).End();
  w.Text("segment.angledatarange=").Pair(seg.ADR1, seg.ADR2).End();
  w.Text("segment.radiusdatarange=").Pair(seg.RDR1, seg.RDR2).End();
  // The spacer is always written with the segment's own value, so reading it back never falls on
  // the reading's previous spacer.
  w.Text("segment.rightspacer=").Num(seg.RightBorder).End();
  if (!seg.Name.empty()) w.Text("segment.name=").Text(seg.Name).End();
  // Axes come last, after all the plain segment keys.
  WriteAxes(w, seg.Axes.Get());
}

void WriteSegments(ScriptLines& w, const tOrbisk& g) {
  w.End();
  w.Banner("#----- basic segment definitions -----");
  for (std::int32_t b = 1; b <= g.BandNum; ++b) {
    w.Text("band=band:").Int(b).End();
    const tBands& band = g.Bands[b];
    for (std::int32_t s = 1; s <= band.SegmentNumber; ++s) WriteSegment(w, s, band.Segments[s]);
  }
}

void WriteFeatures(ScriptLines& w, const tOrbisk& g, std::optional<std::string_view> writeFolder) {
  w.End();
  w.Banner("#----- feature definitions -----");
  for (std::int32_t b = 1; b <= g.BandNum; ++b) {
    w.End();
    w.Text("# band ").Int(b).End();
    w.Text("band=band:").Int(b).End();
    const tBands& band = g.Bands[b];
    for (std::int32_t s = 1; s <= band.SegmentNumber; ++s) {
      const tSegment& seg = band.Segments[s];
      // Segments without features get no lines here, but every band still gets its comment and
      // selection line.
      if (seg.IndicatorNum < 1) continue;
      w.Text("# segment ").Int(s).End();
      w.Text("segment=segment:").Int(s).End();
      for (std::int32_t i = 1; i <= seg.IndicatorNum; ++i) WriteFeature(w, seg.Indicators[i], writeFolder);
    }
  }
}

// An upper estimate of the text's size: a large model is then written into
// one buffer instead of one that is copied each time it grows.
std::size_t SizeEstimate(const tOrbisk& g) {
  // Starts from 1024 bytes, then adds 256 per band, 512 per segment, and 192 plus twice the list
  // size per feature. For example, one band with two segments holding three features with empty
  // lists gives 1024 + 256 + 1024 + 576 = 2880.
  std::size_t size = 1024;
  for (std::int32_t b = 1; b <= g.BandNum; ++b) {
    const tBands& band = g.Bands[b];
    size += 256;
    for (std::int32_t s = 1; s <= band.SegmentNumber; ++s) {
      const tSegment& seg = band.Segments[s];
      size += 512;
      for (std::int32_t i = 1; i <= seg.IndicatorNum; ++i) size += 192 + 2 * ListOf(seg.Indicators[i]).size();
    }
  }
  return size;
}

}  // namespace

std::string SaveScript(const Session& session, std::optional<std::string_view> writeFolder) {
  const tOrbisk& g = session.Graph;
  ScriptLines w;
  w.Out().reserve(SizeEstimate(g));
  WriteGraph(w, g, session.Picture);
  WriteBands(w, g);
  WriteSegments(w, g);
  WriteFeatures(w, g, writeFolder);
  // The finished text is moved out of the writer instead of being copied.
  return std::move(w.Out());
}

}  // namespace orbisk
