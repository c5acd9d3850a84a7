/*
 * Keeps the picker's colour, alpha and marker positions in step. SetColor and ChooseVariation
 * derive the box markers from an RGB colour through RGBtoHSB. The drag methods clamp a marker and
 * rebuild the colour from the markers through the 138-entry table. PaintBoxBitmap must run after a
 * change so that NewColor and the box bitmap follow. It repaints the hue box only when the hue
 * differs from LastHue, which SetColor resets to -1, and it repaints the variations grid on every
 * call while DoVar is set. FlashStep paints one step of a chosen cell's flash into that same
 * bitmap.
 */
#include "colorpicker/PickerState.h"

#include <algorithm>

#include "colorpicker/ColorUtils.h"

namespace orbisk {

PickerState::PickerState() : LUT138(MakeLUT138()) { CustomColors.fill(ButtonFaceColour); }

Colour PickerState::GetColor() const {
  return MakeColour(RGBColor.Red, RGBColor.Green, RGBColor.Blue);
}

void PickerState::SetColor(Colour colour, bool update) {
  // Drops the top byte, since only the low three bytes carry red, green and blue.
  colour &= 0xFFFFFF;
  RGBColor = TColor2RGB(colour);
  if (!update) OldColor = colour;
  // MarkersFromColour also moves BoxX and BoxY; its hue (0..360) is scaled onto the 192-pixel bar,
  // so hue 180 gives MulDiv(192, 180, 360) = 96.
  BarX = MulDiv(HueBarWidth, MarkersFromColour(colour), 360);
  // Alpha 255 puts the alpha marker at 137, alpha 0 at the top.
  BarA = MulDiv(BoxMax, RGBAlpha, 255);
  // Forces the next PaintBoxBitmap to repaint the hue box even when the hue is unchanged.
  LastHue = -1;
}

void PickerState::SetColor(Colour colour, std::uint8_t alpha, bool update) {
  RGBAlpha = alpha;
  SetColor(colour, update);
}

int PickerState::MarkersFromColour(Colour colour) {
  RGBBytes bytes = TColor2RGB(colour);
  std::uint16_t h = 0, s = 0, b = 0;
  RGBtoHSB(bytes.Red, bytes.Green, bytes.Blue, h, s, b);
  BoxX = MulDiv(BoxMax, s, 255);
  // Brightness grows upward: b = 255 gives BoxY 0, b = 0 gives BoxY 137.
  BoxY = BoxMax - MulDiv(BoxMax, b, 255);
  return h;
}

void PickerState::ColourFromMarkers() {
  // The brightness is 255 minus the table value, so the top row is full brightness; BoxY 137 gives
  // LUT138[137] = 255 and brightness 0.
  RGBColor = TColor2RGB(HSBColour(HueAt(BarX), LUT138[BoxX], 255 - LUT138[BoxY]));
}

void PickerState::BoxTo(int x, int y) {
  BoxX = std::clamp(x, 0, BoxMax);
  BoxY = std::clamp(y, 0, BoxMax);
  ColourFromMarkers();
}

void PickerState::BarTo(int x) {
  // The last usable column is 191, one less than the bar width.
  BarX = std::clamp(x, 0, HueBarWidth - 1);
  ColourFromMarkers();
}

void PickerState::AlphaTo(int y) {
  BarA = std::clamp(y, 0, BoxMax);
  // BarA 137 gives alpha 255 and BarA 0 gives 0.
  RGBAlpha = static_cast<std::uint8_t>(MulDiv(255, BarA, BoxMax));
}

void PickerState::ChooseVariation(int x, int y) {
  VarIdx = VariationAt(x, y);
  RGBColor = TColor2RGB(CTab[VarIdx]);
  // The returned hue is ignored, so BarX and the hue of the grid stay as they are; only the box
  // markers move.
  MarkersFromColour(CTab[VarIdx]);
  // Four steps, each taken by one FlashStep call.
  AniCount = 4;
}

bool PickerState::FlashStep() {
  if (AniCount <= 0 || VarIdx < 0 || !DoVar) return false;
  // Counting down before painting means the last step is painted with zero steps remaining.
  --AniCount;
  CellRect r = VariationCell(VarIdx);
  HBoxBmp.Fill(r.Left, r.Top, r.Right, r.Bottom, FlashColour(CTab[VarIdx], VarIdx, AniCount));
  return AniCount > 0;
}

bool PickerState::ApplyTypedValue(int tag, std::string_view text) {
  std::optional<int> value = ReadChannelText(text);
  if (!value) return false;
  // ReadChannelText has already limited the value to 0..255, so the cast keeps it whole.
  auto byte = static_cast<std::uint8_t>(*value);
  switch (tag) {
    // Channel tags change only the RGB colour; the markers are not moved here.
    case 0: RGBColor.Red = byte; return true;
    case 1: RGBColor.Green = byte; return true;
    case 2: RGBColor.Blue = byte; return true;
    case AlphaTag:
      RGBAlpha = byte;
      BarA = MulDiv(BoxMax, RGBAlpha, 255);
      return true;
    default: return false;
  }
}

void PickerState::PaintBoxBitmap() {
  NewColor = GetColor();
  int hue = HueAt(BarX);
  if (DoVar) {
    CTab = MakeVariations(hue);
    PaintVar(HBoxBmp, CTab);
    return;
  }
  // Only the hue box is skipped; the variations branch above always repaints.
  if (hue == LastHue) return;
  LastHue = hue;
  PaintColorHue(HBoxBmp, hue, LUT138);
}

}  // namespace orbisk
