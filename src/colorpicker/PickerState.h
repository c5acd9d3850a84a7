#pragma once
// Everything a colour-picker window knows, without the window: the current
// and old colour, the markers, the drag and mode flags, the variations and
// the box bitmap. Each window owns one; none is shared.
#include <cstdint>
#include <string_view>

#include "colorpicker/PickerPaint.h"
#include "colorpicker/PickerText.h"
#include "model/Colour.h"

namespace orbisk {

// Tags of the edits: the three channels, then the alpha.
inline constexpr int AlphaTag = 3;

class PickerState {
 public:
  PickerState();

  RGBBytes RGBColor;
  std::uint8_t RGBAlpha = 255;
  Colour OldColor = 0;
  std::uint8_t OldAlpha = 255;
  Colour NewColor = 0;
  int BoxX = 0, BoxY = 0;  // 0..137: saturation across, brightness down
  int BarX = 0;            // 0..191: hue
  int BarA = 0;            // 0..137: alpha
  int LastHue = -1;        // hue of the box bitmap; -1 recomputes it
  bool DoColor = false, DoBar = false, DoAlpha = false;
  bool DoVar = false;      // the box shows the variations grid
  int VarIdx = -1;
  int AniCount = 0;
  bool TextEnter = false;  // a key is down in an edit: repaints leave the edits alone
  VariationTable CTab{};
  LookUp138 LUT138{};
  PixelGrid HBoxBmp{BoxSide, BoxSide};
  Favourites CustomColors{};

  Colour GetColor() const;

  // Makes an RGB colour current and moves the markers to it. Without
  // `update` the old colour follows as well.
  void SetColor(Colour colour, bool update);
  void SetColor(Colour colour, std::uint8_t alpha, bool update);

  // Drags in the box, the hue bar and the alpha bar (clamped to the control).
  void BoxTo(int x, int y);
  void BarTo(int x);
  void AlphaTo(int y);

  // A click on the variations grid: the cell's colour becomes current and
  // its flash starts.
  void ChooseVariation(int x, int y);

  // One flash step on the box bitmap; false once the flash is over.
  bool FlashStep();

  // Enter in an edit: a channel (tags 0..2) or the alpha (tag 3) takes the
  // typed value when it is an integer from 0 to 255.
  bool ApplyTypedValue(int tag, std::string_view text);

  // The box bitmap for the current hue and mode (PaintColorHue or PaintVar).
  void PaintBoxBitmap();

 private:
  void ColourFromMarkers();
  int MarkersFromColour(Colour colour);  // returns the hue
};

}  // namespace orbisk
