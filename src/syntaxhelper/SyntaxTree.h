#pragma once
// The syntax helper's keyword tree and what a double-click on an entry puts
// into the script editor. Pure data: the window only shows and inserts it.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orbisk {

// One entry of the tree, in display order; Level 0 is the top.
struct SyntaxEntry {
  int Level;
  std::string_view Text;
};

std::span<const SyntaxEntry> SyntaxTreeEntries();

// What a double-click on an entry inserts. `Text` holds its lines separated by
// "\n"; the editor adds one line break after it. `AtTop` puts it before the
// first line instead of before the caret's line.
struct SyntaxInsertion {
  std::string Text;
  bool AtTop = false;
};

// Nothing for an empty entry or one that ends with ":" (headings).
std::optional<SyntaxInsertion> InsertionFor(std::string_view entry);

}  // namespace orbisk
