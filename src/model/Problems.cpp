/*
 * Collects problems found while reading and rendering a script, names the included texts they
 * occur in, formats them as name:line: message and suggests the nearest known word for a misspelt
 * one.
 */
#include "model/Problems.h"

#include <algorithm>

namespace orbisk {
namespace {

// Edits (insert, delete, change, swap of neighbours) between two words,
// stopped early once past `limit`.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
  // Restricted Damerau-Levenshtein distance kept in three rows, the oldest one needed for swaps of
  // neighbours; a length gap above limit already needs that many inserts, so no table is built.
  const std::size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (gap > limit) return limit + 1;
  std::vector<std::size_t> before(b.size() + 1), row(b.size() + 1), next(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    next[0] = i;
    std::size_t best = next[0];
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t change = row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      next[j] = std::min({row[j] + 1, next[j - 1] + 1, change});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        next[j] = std::min(next[j], before[j - 2] + 1);
      best = std::min(best, next[j]);
    }
    if (best > limit) return limit + 1;
    before.swap(row);
    row.swap(next);
  }
  return row[b.size()];
}

}  // namespace

void ProblemList::Add(SourceRef where, std::string message, bool fromPass) {
  // Past MaxKept problems only the count of dropped ones grows.
  if (Items_.size() >= MaxKept) {
    ++Dropped_;
    return;
  }
  Items_.push_back({where, std::move(message), fromPass});
}

void ProblemList::Clear() {
  Items_.clear();
  Texts_.clear();
  Dropped_ = 0;
}

void ProblemList::ClearPass() {
  // Only problems from the render pass go; those of the reading stay.
  std::erase_if(Items_, [](const Problem& p) { return p.FromPass; });
}

void ProblemList::NameText(std::int32_t text, std::string name, SourceRef includedAt) {
  if (text < 1) return;
  // Texts are numbered from 1 and stored at index text - 1; naming a later text first leaves empty
  // names in between.
  if (Texts_.size() < static_cast<std::size_t>(text)) Texts_.resize(static_cast<std::size_t>(text));
  Texts_[static_cast<std::size_t>(text - 1)] = {std::move(name), includedAt};
}

std::string_view ProblemList::TextName(std::int32_t text) const {
  if (text < 1 || static_cast<std::size_t>(text) > Texts_.size()) return {};
  return Texts_[static_cast<std::size_t>(text - 1)].Name;
}

SourceRef ProblemList::InScript(SourceRef where) const {
  // Each text was brought in by a text read before it, so the walk ends.
  while (where.Text >= 1 && static_cast<std::size_t>(where.Text) <= Texts_.size()) {
    const SourceRef up = Texts_[static_cast<std::size_t>(where.Text - 1)].IncludedAt;
    // A parent numbered no lower than the text itself would not fit the reading order, so the walk
    // stops there instead of looping.
    if (up.Text >= where.Text) break;
    where = up;
  }
  return where;
}

std::string FormatProblem(const ProblemList& list, const Problem& problem,
                          std::string_view scriptName) {
  const std::string_view included = list.TextName(problem.Where.Text);
  // Text 0 or a text without a name is reported under the script's own name.
  std::string line(problem.Where.Text == 0 || included.empty() ? scriptName : included);
  line.append(":").append(std::to_string(problem.Where.Line)).append(": ").append(problem.Message);
  return line;
}

std::string_view NearestWord(std::string_view word, const std::vector<std::string_view>& known) {
  // Short words allow one slip, longer ones two.
  const std::size_t limit = word.size() < 4 ? 1 : 2;
  std::string_view nearest;
  std::size_t best = limit + 1;
  for (const std::string_view candidate : known) {
    const std::size_t d = EditDistance(word, candidate, std::min(limit, best));
    // d > 0 skips the word itself, and passing the best distance so far as the limit lets a later
    // candidate win only when strictly nearer: for clor, color (one insert) beats any candidate
    // two edits away.
    if (d < best && d > 0) {
      best = d;
      nearest = candidate;
    }
  }
  return nearest;
}

}  // namespace orbisk
