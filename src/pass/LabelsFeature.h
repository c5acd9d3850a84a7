#pragma once
// The labels feature ("feature=type:labels"): a block of labels in the
// angle units of its segment. Its routine only gathers; after every band is
// drawn the pass draws all gathered labels on top, those of one band and
// side placed together, so that labels of neighbouring segments never
// collide and no ring or sector drawn later hides them.
//
//   feature=type:labels
//   side=outside            outside (default) or inside the band
//   orientation=radial      radial (default) or tangential
//   font=face:arial;size:9;color:navy;bold:true   (items of a font line)
//   gap=12                  pixels from the band's edge to the first labels
//   leader=gray,1           leader-line colour and width; "none": no lines
//   label=120.5,BRCA1       position, text (case kept)
//   label=130,TP53,red      ... and an optional colour
//   //
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "render/PlotLabels.h"

namespace orbisk {

class Canvas;
class LogSink;
struct FeatureCall;

// What one block says; read anew on every render.
struct LabelsBlock {
  struct Entry {
    float Position = 0;  // segment angle data units
    std::string Text;
    Colour Color = ColourNone;  // none: the font's colour
  };
  bool Inside = false;
  double Gap = 10;
  LabelLook Look;  // leader pen defaults to the feature's pen
  std::vector<Entry> Labels;
};

// Reads a stored block. `pen` and `penWidth` are the feature's pen.
LabelsBlock ReadLabelsBlock(std::string_view list, Colour pen, std::int32_t penWidth);

// The labels of one band and side, gathered over a pass.
struct LabelGroup {
  std::int32_t Band = 0;
  bool Inside = false;
  LabelSet Set;
};
struct LabelLayer {
  std::vector<LabelGroup> Groups;
};

// The routine of the feature table: reads the block and adds its labels,
// at absolute angles, to the pass's layer (nothing without one).
void DrawLabelsFeature(const FeatureCall& call);

// Draws every group of the layer.
void PlotLabelLayer(Canvas& canvas, const LabelLayer& layer, LogSink* log);

}  // namespace orbisk
