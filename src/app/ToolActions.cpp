/*
 * Lists the tool tree as a flat table of captions, depths and action codes, and applies an action
 * code to the graph. Rows with ToolNone are headings only; the leaf rows change the rotation, the
 * inner and outer borders or the band spacer by fixed steps.
 */
#include "app/ToolActions.h"

#include <array>

#include "model/Orbisk.h"

namespace orbisk {

namespace {

// Depth decides the nesting: the first "More" (depth 3) sits under "Inner", the second under
// "Outer", so moving rows regroups them.
constexpr std::array<ToolTreeItem, 14> Items{{
    {"Graph", 0, ToolNone},
    {"Rotate", 1, ToolNone},
    {"Clockwise", 2, ToolRotateClockwise},
    {"Counter-clockwise", 2, ToolRotateCounterClockwise},
    {"Border", 1, ToolNone},
    {"Inner", 2, ToolNone},
    {"More", 3, ToolInnerBorderMore},
    {"Less", 3, ToolInnerBorderLess},
    {"Outer", 2, ToolNone},
    {"More", 3, ToolOuterBorderMore},
    {"Less", 3, ToolOuterBorderLess},
    {"Band spacer", 1, ToolNone},
    {"Larger", 2, ToolBandSpacerLarger},
    {"Smaller", 2, ToolBandSpacerSmaller},
}};

// Keeps the graph's spacer and each band's OutSpacer equal; bands are indexed from 1 to BandNum,
// so entry 0 is not touched.
void SetBandSpacer(tOrbisk& graph, float spacer) {
  graph.BandSpacer = spacer;
  for (std::int32_t b = 1; b <= graph.BandNum; ++b) graph.Bands[b].OutSpacer = spacer;
}

}  // namespace

std::span<const ToolTreeItem> ToolTreeItems() { return Items; }

void ApplyToolAction(tOrbisk& graph, std::int32_t action) {
  switch (action) {
    // Each click turns by 5 and each border step is 1; repeated clicks simply add up.
    case ToolRotateClockwise: graph.Rot += 5; break;
    case ToolRotateCounterClockwise: graph.Rot -= 5; break;
    case ToolInnerBorderMore: graph.InBorder += 1; break;
    case ToolInnerBorderLess: graph.InBorder -= 1; break;
    case ToolOuterBorderMore: graph.OutBorder += 1; break;
    case ToolOuterBorderLess: graph.OutBorder -= 1; break;
    case ToolBandSpacerLarger: SetBandSpacer(graph, graph.BandSpacer + 1); break;
    case ToolBandSpacerSmaller: SetBandSpacer(graph, graph.BandSpacer - 1); break;
    default: break;
  }
}

}  // namespace orbisk
