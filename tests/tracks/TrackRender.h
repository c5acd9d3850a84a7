#pragma once
// Renders block features of test models through the real render pass onto
// the recording canvas, with the log kept.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/LogSink.h"
#include "pass/OrbiskToBM.h"
#include "render/RenderTestModel.h"

namespace orbisk::test {

// A block's stored text: each line followed by "|", the closing "//" too.
inline std::string Block(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).append("|");
  return text + "//|";
}

// The feature colours of test::Feature tell a track's drawing apart from the
// bands and segments.
inline constexpr Colour FeatureBrush = 0x00FF00;
inline constexpr Colour FeaturePen = 0x0000FF;

// One band of `segments` segments, each of ADR 0..100 and RDR 0..100.
struct TrackModel {
  explicit TrackModel(std::int32_t segments) : S(MakeSession()) {
    S.Log = &Log;
    MakeBands(S, 1, segments);
  }
  TrackModel(const TrackModel&) = delete;
  TrackModel& operator=(const TrackModel&) = delete;

  void AddBlock(std::int32_t itype, std::string text, std::int32_t segment = 1) {
    Feature f;
    f.IType = itype;
    f.List = std::move(text);
    Add(S, 1, segment, f);
  }

  void Render() { OrbiskToBM(S, Canvas); }

  // Calls of one kind made with the feature's pen (lines) or brush (shapes).
  std::vector<CanvasCall> FeatureCalls(CanvasCall::Kind kind) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : Canvas.Calls) {
      if (c.What != kind) continue;
      const bool shape = kind == CanvasCall::Polygon || kind == CanvasCall::Ellipse;
      if ((shape ? c.Brush : c.Pen) == (shape ? FeatureBrush : FeaturePen)) out.push_back(c);
    }
    return out;
  }

  StringLog Log;
  Session S;
  RecordingCanvas Canvas;
};

}  // namespace orbisk::test
