#pragma once
// The tool tree's quick layout edits: each action item carries a code that
// says what it changes on the graph. Pure; the window builds the tree from
// the table and re-renders after every click.
#include <cstdint>
#include <span>

namespace orbisk {

class tOrbisk;

enum ToolAction : std::int32_t {
  ToolNone = 0,
  ToolRotateClockwise = -1,
  ToolRotateCounterClockwise = -2,
  ToolInnerBorderMore = -3,
  ToolInnerBorderLess = -4,
  ToolOuterBorderMore = -5,
  ToolOuterBorderLess = -6,
  ToolBandSpacerLarger = -7,
  ToolBandSpacerSmaller = -8,
};

// One item of the tree: its caption, its depth (0 at the top) and its code.
// Items follow each other in the order the tree shows them; an item's parent
// is the nearest earlier item one level up.
struct ToolTreeItem {
  const char* Caption;
  std::int32_t Depth;
  ToolAction Action;
};

std::span<const ToolTreeItem> ToolTreeItems();

// Applies the action; ToolNone and unknown codes change nothing. No bounds:
// borders and the spacer may become negative.
void ApplyToolAction(tOrbisk& graph, std::int32_t action);

}  // namespace orbisk
