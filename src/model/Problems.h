#pragma once
// Problems found while reading or drawing a script, each tied to the line
// it came from. The language still rejects nothing: recording a problem never
// changes what is read or drawn; it only tells the user why a line did
// nothing or something else.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/SourceRef.h"

namespace orbisk {

struct Problem {
  SourceRef Where;
  std::string Message;
  bool FromPass = false;  // found by the render pass, which runs again without a reading
};

// A text read besides the script: an include file, its name as resolved and
// the line of the "inc" that brought it in.
struct ProblemText {
  std::string Name;
  SourceRef IncludedAt;
};

class ProblemList {
 public:
  // More than this are counted, not kept: a script of a million bad lines
  // must not flood the list.
  static constexpr std::size_t MaxKept = 10000;

  void Add(SourceRef where, std::string message, bool fromPass = false);
  void Clear();      // before a reading
  void ClearPass();  // before a render: the pass finds its problems anew

  // Text numbers count up as includes are read (SourceRef::Text).
  void NameText(std::int32_t text, std::string name, SourceRef includedAt);
  // The include file's name; empty for the script itself (0) and unknown numbers.
  std::string_view TextName(std::int32_t text) const;
  // The line of the top-level script that the place belongs to: itself, or the
  // "inc" line that brought its text in.
  SourceRef InScript(SourceRef where) const;

  const std::vector<Problem>& Items() const { return Items_; }
  std::int64_t Dropped() const { return Dropped_; }
  std::int64_t Count() const { return static_cast<std::int64_t>(Items_.size()) + Dropped_; }

 private:
  std::vector<Problem> Items_;
  std::vector<ProblemText> Texts_;  // index = text number - 1
  std::int64_t Dropped_ = 0;
};

// "NAME:LINE: MESSAGE", NAME being `scriptName` or the include file's name.
std::string FormatProblem(const ProblemList& list, const Problem& problem,
                          std::string_view scriptName);

// The known word nearest to `word` when it is near enough to be a slip of
// the keyboard (a few letters off); empty otherwise.
std::string_view NearestWord(std::string_view word, const std::vector<std::string_view>& known);

}  // namespace orbisk
