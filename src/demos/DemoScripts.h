#pragma once
// The two built-in demo scripts, shared by the window's demo menu and
// orbisk-render --demo. The texts are constants: lines end with a single LF,
// the last line has none.
#include <cstdint>
#include <span>
#include <string_view>

namespace orbisk {

struct DemoScript {
  std::string_view Name;     // for the command line: "features", "radar"
  std::string_view Caption;  // the menu item's caption
  std::int32_t Tag = 0;      // the menu item's tag
  std::string_view Text;
};

// Both demos, the feature collection first.
std::span<const DemoScript> DemoScripts();

// The demo of that name, or null.
const DemoScript* FindDemo(std::string_view name);

// The text the demo menu loads for an item's tag: the radar graph for 2,
// the feature collection for any other tag.
std::string_view DemoTextForTag(std::int32_t tag);

}  // namespace orbisk
