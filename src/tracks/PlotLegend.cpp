// Laying out, placing and drawing a legend box.
#include <algorithm>
#include <cmath>

#include "canvas/Canvas.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "render/PlotText.h"
#include "render/TextShortForm.h"
#include "tracks/Legend.h"
#include "tracks/TrackSettings.h"

namespace orbisk {
namespace {

constexpr Colour White = 0xFFFFFF;
constexpr Colour Black = 0x000000;

// Sizes in pixels, all from the text cell height of the font.
struct LegendMetrics {
  // Cell is the text height, Pad the inner margin of the box, Gap the space between a swatch and
  // its text, RowGap the space between rows, and BarWidth the length of a colour bar.
  std::int32_t Cell = 0, Pad = 0, Gap = 0, RowGap = 0, BarWidth = 0;
};

LegendMetrics MetricsOf(Canvas& canvas) {
  std::int32_t cell = canvas.Font().Size;
  // With no positive font size, the cell is two thirds of the measured "Xg" height: a height of 20
  // gives 13.2, which rounds to 13.
  if (cell <= 0) cell = RoundToInt(0.66 * canvas.TextExtent("Xg").Height);
  cell = std::max(cell, 6);
  // A cell of 12 gives Pad 6, Gap 6, RowGap 4 and BarWidth 96. The smallest cell, 6, gives 3, 3, 2
  // and 48.
  return {cell, std::max(3, cell / 2), std::max(3, cell / 2), std::max(2, cell / 3), 8 * cell};
}

// The drawn width of a text: the cell is the size in pixels, smaller than
// the font measured in points (the same correction PlotText makes).
std::int32_t TextWidth(Canvas& canvas, std::string_view text) {
  // A measured width of 50 becomes 40; an empty text is 0 without being measured.
  return text.empty() ? 0 : RoundToInt(std::ceil(0.8 * canvas.TextExtent(text).Width));
}

std::int32_t TitleWidth(Canvas& canvas, std::string_view title) {
  CanvasFont bold = canvas.Font();
  const CanvasFont plain = bold;
  bold.Bold = true;
  canvas.SetFont(bold);
  const std::int32_t width = TextWidth(canvas, title);
  // The plain font is put back, so later measuring and drawing are not bold.
  canvas.SetFont(plain);
  return width;
}

struct ItemSize {
  std::int32_t Width = 0, Height = 0;
};

// A swatch row: the square and its text; a colour bar: its text, the bar and
// its end values.
ItemSize SizeOf(Canvas& canvas, const LegendMetrics& m, const LegendItem& item) {
  const std::int32_t text = TextWidth(canvas, item.Text);
  if (item.What == LegendItem::Swatch) return {m.Cell + m.Gap + text, m.Cell};
  const std::int32_t ends = TextWidth(canvas, item.Low) + m.Gap + TextWidth(canvas, item.High);
  const std::int32_t rows = item.Text.empty() ? 2 : 3;
  // The rows are the optional text, the bar and the end values. With text, a cell of 12 and a
  // RowGap of 4, the height is 3*12 + 2*4 = 44.
  return {std::max({m.BarWidth, text, ends}), rows * m.Cell + (rows - 1) * m.RowGap};
}

struct LegendLayout {
  LegendMetrics M;
  std::vector<ItemSize> Sizes;
  std::int32_t TitleWidth = 0;
  std::int32_t Width = 0, Height = 0;
};

LegendLayout LayOut(Canvas& canvas, const LegendBlock& legend) {
  LegendLayout l;
  l.M = MetricsOf(canvas);
  // rows counts the title and every item, so the gaps between them number rows - 1.
  std::int32_t inner = 0, height = 0, rows = 0;
  if (!legend.Title.empty()) {
    l.TitleWidth = TitleWidth(canvas, legend.Title);
    inner = l.TitleWidth;
    height = l.M.Cell;
    rows = 1;
  }
  for (const LegendItem& item : legend.Items) {
    l.Sizes.push_back(SizeOf(canvas, l.M, item));
    inner = std::max(inner, l.Sizes.back().Width);
    height += l.Sizes.back().Height;
    ++rows;
  }
  l.Width = inner + 2 * l.M.Pad;
  // A title and two swatches with Cell 12, RowGap 4 and Pad 6 give a height of 36 + 8 + 12 = 56.
  l.Height = height + (rows - 1) * l.M.RowGap + 2 * l.M.Pad;
  return l;
}

struct TextLook {
  Colour Color = 0;
  TextStyle Style;
};

void Text(Canvas& canvas, const LegendMetrics& m, std::int32_t x, std::int32_t y,
          std::string_view text, const TextLook& look) {
  if (text.empty()) return;
  canvas.SetBrushClear();
  RotateText(text, canvas, m.Cell, x, y, 0, look.Color, look.Style.Bold, look.Style.Italic,
             look.Style.Underline, look.Style.StrikeOut);
}

void DrawSwatch(Canvas& canvas, const LegendMetrics& m, std::int32_t x, std::int32_t y,
                const LegendItem& item, const TextLook& look) {
  canvas.SetPenWidth(1);
  canvas.SetPenColor(item.Outline);
  // A swatch is filled with its first colour, or with ColourNone when it has no colours.
  canvas.SetBrushColor(item.Colours.empty() ? ColourNone : item.Colours.front());
  canvas.Rectangle(x, y, x + m.Cell, y + m.Cell);
  Text(canvas, m, x + m.Cell + m.Gap, y, item.Text, look);
}

// The bar in runs of equal colour (one rectangle per run keeps vector
// pictures small), framed one pixel outside.
void DrawBar(Canvas& canvas, const LegendMetrics& m, std::int32_t x, std::int32_t y,
             const std::vector<Colour>& colours) {
  const std::int32_t w = m.BarWidth;
  std::int32_t start = 0;
  // start marks the first pixel of the current run, and its colour is sampled at start/(w - 1).
  // The run grows while pixel k has the same colour, and k == w always flushes the last run. A
  // width of 1 samples at 0, which avoids dividing by zero.
  for (std::int32_t k = 1; k <= w; ++k) {
    const Colour c = ColourBarAt(colours, w > 1 ? static_cast<double>(start) / (w - 1) : 0);
    if (k < w && ColourBarAt(colours, static_cast<double>(k) / (w - 1)) == c) continue;
    canvas.SetBrushColor(c);
    canvas.FillRect(x + start, y, x + k, y + m.Cell);
    start = k;
  }
  canvas.SetPenWidth(1);
  canvas.SetPenColor(Black);
  canvas.SetBrushClear();
  canvas.Rectangle(x - 1, y - 1, x + w + 1, y + m.Cell + 1);
}

void DrawColourBar(Canvas& canvas, const LegendMetrics& m, std::int32_t x, std::int32_t y,
                   const LegendItem& item, const TextLook& look) {
  if (!item.Text.empty()) {
    Text(canvas, m, x, y, item.Text, look);
    y += m.Cell + m.RowGap;
  }
  DrawBar(canvas, m, x, y, item.Colours);
  y += m.Cell + m.RowGap;
  Text(canvas, m, x, y, item.Low, look);
  // The high value is right-aligned to the end of the bar.
  Text(canvas, m, x + m.BarWidth - TextWidth(canvas, item.High), y, item.High, look);
}

void DrawBox(Canvas& canvas, const LegendBlock& legend, const LegendLayout& l,
             const LegendBox& box, const TextLook& look) {
  canvas.SetPenWidth(1);
  canvas.SetPenColor(Black);
  canvas.SetBrushColor(White);
  // The white box is painted before its contents, so the contents sit on top of it.
  canvas.Rectangle(box.Left, box.Top, box.Left + box.Width, box.Top + box.Height);
  const std::int32_t x = box.Left + l.M.Pad;
  std::int32_t y = box.Top + l.M.Pad;
  if (!legend.Title.empty()) {
    TextLook title = look;
    title.Style.Bold = true;
    Text(canvas, l.M, x, y, legend.Title, title);
    y += l.M.Cell + l.M.RowGap;
  }
  for (std::size_t k = 0; k < legend.Items.size(); ++k) {
    const LegendItem& item = legend.Items[k];
    if (item.What == LegendItem::Swatch) DrawSwatch(canvas, l.M, x, y, item, look);
    else DrawColourBar(canvas, l.M, x, y, item, look);
    // The step is the row height from LayOut plus a row gap, matching how LayOut summed the
    // height.
    y += l.Sizes[k].Height + l.M.RowGap;
  }
}

double Clamp(double v, double low, double high) { return std::max(low, std::min(v, high)); }

// Whether the box comes closer to (cx, cy) than `rings`.
bool Overlaps(double left, double top, double w, double h, double cx, double cy, double rings) {
  // Clamping the centre into the box gives the nearest point of the box. The distance is zero when
  // the centre lies inside the box.
  const double dx = cx - Clamp(cx, left, left + w);
  const double dy = cy - Clamp(cy, top, top + h);
  return dx * dx + dy * dy < rings * rings;
}

}  // namespace

Colour ColourBarAt(const std::vector<Colour>& colours, double t) {
  if (colours.empty()) return ColourNone;
  TrackPalette blend;  // the blend a track's heat map colours with
  blend.Colours = colours;
  return blend.At(t);
}

LegendBox PlaceLegendBox(const LegendPlace& place, std::int32_t width, std::int32_t height,
                         std::int32_t pictureWidth, std::int32_t pictureHeight, double cx,
                         double cy, double rings, std::int32_t margin) {
  // A box larger than the picture gets a limit of 0 and is pinned to the top or left edge.
  const double maxLeft = std::max(0, pictureWidth - width);
  const double maxTop = std::max(0, pictureHeight - height);
  const bool left = place.Corner == LegendCorner::TopLeft || place.Corner == LegendCorner::BottomLeft;
  const bool top = place.Corner == LegendCorner::TopLeft || place.Corner == LegendCorner::TopRight;
  const bool at = place.Corner == LegendCorner::At;
  // A corner puts the box one margin in from the picture's edges; At uses the given position as it
  // stands.
  const double x0 = at ? place.X : (left ? margin : maxLeft - margin);
  const double y0 = at ? place.Y : (top ? margin : maxTop - margin);
  // The box is pushed along the unit direction from the ring centre to its own centre. When the
  // two centres coincide, it moves straight up (dy = -1).
  double dx = x0 + width / 2.0 - cx, dy = y0 + height / 2.0 - cy;
  const double length = std::hypot(dx, dy);
  if (length > 0) dx /= length, dy /= length;
  else dx = 0, dy = -1;
  double x = x0, y = y0;
  const double steps = static_cast<double>(pictureWidth) + pictureHeight;
  // The box moves one pixel per step, clamped into the picture, for at most width + height steps.
  // Clamping can stop it from moving further, so the loop may end while the box still overlaps.
  for (double t = 1; Overlaps(x, y, width, height, cx, cy, rings) && t <= steps; ++t) {
    x = Clamp(x0 + dx * t, 0, maxLeft);
    y = Clamp(y0 + dy * t, 0, maxTop);
  }
  // ClearOfRings is judged at the final position, whichever way the loop ended.
  return {RoundToInt(x), RoundToInt(y), width, height,
          !Overlaps(x, y, width, height, cx, cy, rings)};
}

void PlotLegend(const Session& session, Canvas& canvas, std::string_view fontShortForm,
                const LegendBlock& legend) {
  // A legend with neither a title nor items draws nothing.
  if (legend.Title.empty() && legend.Items.empty()) return;
  const ShortFormResult font = ApplyShortForm(fontShortForm, canvas.Font(), TextHorizontal);
  if (!(font.Font == canvas.Font())) canvas.SetFont(font.Font);
  const LegendLayout l = LayOut(canvas, legend);
  const tOrbisk& graph = session.Graph;
  const LegendBox box =
      PlaceLegendBox(legend.Place, l.Width, l.Height, canvas.Width(), canvas.Height(), graph.OriX,
                     graph.OriY, session.Frame.RingsOuter + l.M.Gap, l.M.Cell);
  // A box that overlaps is still drawn; a note is added to the drawing.
  if (!box.ClearOfRings)
    session.NoteDrawing("the legend overlaps the rings: the picture has no free room for it there");
  DrawBox(canvas, legend, l, box, TextLook{font.Font.Color, font.Flags});
}

}  // namespace orbisk
