#include "script/FlowControl.h"

#include <cstdint>
#include <vector>

#include "model/Limits.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "script/ReadProblems.h"
#include "script/Reading.h"
#include "script/Variables.h"

namespace orbisk {
namespace {

// Finds a label in a line in time linear in both (Knuth-Morris-Pratt): a
// label and lines of millions of characters must not multiply.
class LabelFinder {
 public:
  explicit LabelFinder(std::string_view label) : Label_(label), Border_(label.size() + 1, 0) {
    std::uint32_t k = 0;
    for (std::size_t i = 1; i < label.size(); ++i) {
      while (k > 0 && label[i] != label[k]) k = Border_[k];
      if (label[i] == label[k]) ++k;
      Border_[i + 1] = k;
    }
  }

  bool In(std::string_view line) const {
    std::size_t k = 0;
    for (const char c : line) {
      while (k > 0 && c != Label_[k]) k = Border_[k];
      if (c == Label_[k] && ++k == Label_.size()) return true;
    }
    return false;
  }

 private:
  std::string_view Label_;
  std::vector<std::uint32_t> Border_;  // longest border of each prefix
};

}  // namespace

void LogLimitOnce(Reading& r, LimitLog which, const std::string& line) {
  if (r.Run != nullptr) {
    if ((r.Run->Logged & which) != 0) return;
    r.Run->Logged |= which;
  }
  r.S.AddLog(line);
}

namespace {

// Adds `count` to one of the run's budgets; false once it would pass
// `limit`, and for every later charge of that budget once it was logged.
bool WithinBudget(Reading& r, std::int64_t ReadingRun::*spent, LimitLog which,
                  std::int64_t limit, std::int64_t count) {
  if (r.Run == nullptr) return true;
  ReadingRun& run = *r.Run;
  if ((run.Logged & which) != 0 || run.*spent + count > limit) return false;
  run.*spent += count;
  return true;
}

// One budget of costly lines: what it counts and how its log line names it.
struct CostlyLineBudget {
  std::int64_t ReadingRun::*Spent;
  LimitLog Which;
  std::int64_t Limit;
  std::string_view What;  // "lines made", "lines for all segments set", ...
  std::string_view Unit;
};

// Charges `count` to `budget`; the line that would pass it is skipped with
// one log line naming `key`, and so are later ones.
bool Charge(Reading& r, const CostlyLineBudget& budget, std::string_view key, std::int64_t count) {
  if (WithinBudget(r, budget.Spent, budget.Which, budget.Limit, count)) return true;
  LogLimitOnce(r, budget.Which,
               "Limit: " + std::string(key) + " skipped: " + std::string(budget.What) +
                   " more than " + std::to_string(budget.Limit) + " " + std::string(budget.Unit) +
                   " in one reading; later ones are skipped too");
  return false;
}

}  // namespace

bool ChargeSegmentsMade(Reading& r, std::string_view key, std::int64_t count) {
  static constexpr CostlyLineBudget Made{&ReadingRun::SegmentsMade, SegmentsMadeLogged,
                                         MaxSegmentsMadePerReading, "lines made",
                                         "bands and segments"};
  return Charge(r, Made, key, count);
}

bool ChargeSegmentsSet(Reading& r, std::int64_t count) {
  static constexpr CostlyLineBudget Set{&ReadingRun::SegmentsSet, SegmentsSetLogged,
                                        MaxSegmentsSetPerReading, "lines for all segments set",
                                        "segments"};
  return Charge(r, Set, r.Key, count);
}

bool ChargeBandsSet(Reading& r, std::int64_t count) {
  static constexpr CostlyLineBudget Set{&ReadingRun::BandsSet, BandsSetLogged,
                                        MaxBandsSetPerReading, "lines for all bands set", "bands"};
  return Charge(r, Set, r.Key, count);
}

bool ReadFlowLine(Reading& r, std::string_view key, std::string_view value) {
  if (StartsWith(key, "exit")) {
    r.Stop = true;
  } else if (key == "goto") {
    SkipToLabel(r, value);
  } else if (StartsWith(key, "variables.")) {
    ReadVariablesKey(r, key.substr(key.find('.') + 1), value);
  } else {
    return false;
  }
  return true;
}

void SkipToLabel(Reading& r, std::string_view label) {
  if (r.Rest == nullptr) return;
  std::string_view& rest = *r.Rest;
  const LabelFinder finder(label);
  const SourceRef start = r.S.Reader.Position;
  std::string lowered;
  while (!rest.empty()) {
    const std::string_view line = GetArgument(rest, "\n");
    ++r.S.Reader.Position.Line;
    if (label.empty() || !StartsWithLower(line, "label=")) continue;
    lowered.assign(line);
    LowerAsciiInPlace(lowered);
    if (finder.In(lowered)) return;
  }
  NoteMissingLabel(r.S, start, label);
}

}  // namespace orbisk
