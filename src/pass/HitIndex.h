#pragma once
// What a click in the picture finds: every shape the render pass drew for a
// stored feature, kept with that feature (band, segment, number, script line,
// and the heat-map cell, bar or XY point it belongs to). The last shape drawn
// under a point is the one on top.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/Session.h"
#include "canvas/Canvas.h"

namespace orbisk {

struct HitShape {
  enum Kind : std::uint8_t { Area, Line, Ellipse } What = Area;
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // box, right and bottom inside
  std::uint32_t First = 0, Count = 0;  // points of an area or line in HitIndex::Points
  std::int32_t Reach = 0;              // lines: how far from them a point still hits
  std::uint32_t Owner = 0;             // index into HitIndex::Owners
};

class HitIndex {
 public:
  void Clear();
  // The topmost shape's owner under picture pixel (x, y), if any.
  std::optional<DrawingFeature> At(std::int32_t x, std::int32_t y) const;
  std::size_t Size() const { return Shapes_.size(); }

  // Used while drawing (HitCanvas).
  void AddArea(const DrawingFeature& owner, std::span<const CanvasPoint> points);
  void AddLine(const DrawingFeature& owner, CanvasPoint from, CanvasPoint to, std::int32_t width);
  void AddEllipse(const DrawingFeature& owner, std::int32_t l, std::int32_t t, std::int32_t r,
                  std::int32_t b);

 private:
  std::uint32_t OwnerOf(const DrawingFeature& owner);
  bool Contains(const HitShape& shape, std::int32_t x, std::int32_t y) const;

  std::vector<HitShape> Shapes_;
  std::vector<CanvasPoint> Points_;
  std::vector<DrawingFeature> Owners_;
};

// Draws on `target` and notes every shape drawn for a feature in `index`.
class HitCanvas final : public Canvas {
 public:
  HitCanvas(Canvas& target, const Session& session, HitIndex& index)
      : Target_(target), Session_(session), Index_(index) {}

  std::int32_t Width() const override { return Target_.Width(); }
  std::int32_t Height() const override { return Target_.Height(); }
  void SetPenColor(Colour c) override { Target_.SetPenColor(c); }
  void SetPenWidth(std::int32_t w) override { PenWidth_ = w, Target_.SetPenWidth(w); }
  void SetBrushColor(Colour c) override { Target_.SetBrushColor(c); }
  void SetBrushClear() override { Target_.SetBrushClear(); }
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Polygon(std::span<const CanvasPoint> points) override;
  void Polyline(std::span<const CanvasPoint> points) override;
  void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
  void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
  void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
  void SetFont(const CanvasFont& font) override { Target_.SetFont(font); }
  const CanvasFont& Font() const override { return Target_.Font(); }
  TextSize TextExtent(std::string_view text) override { return Target_.TextExtent(text); }
  void RotatedText(std::int32_t x, std::int32_t y, std::string_view text, double rotationDegrees,
                   std::int32_t cellHeight, Colour color, TextStyle style) override;

 private:
  bool Noting() const { return Session_.Drawing.Feature != 0; }
  void NoteBox(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b);

  Canvas& Target_;
  const Session& Session_;
  HitIndex& Index_;
  CanvasPoint Pen_;
  std::int32_t PenWidth_ = 1;
};

}  // namespace orbisk
