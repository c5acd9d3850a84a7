/*
 * Keeps the script variables $0 to $9, plus a set name at index −1, in the reader state. It
 * defines, clears and dumps them, and pastes their values into lines that contain "$". Whole sets
 * are packed into text (each value followed by "||", the set name first) and kept on a stack of
 * StackDepth entries inside the graph for push, pop and restore. Every operation that copies or
 * scans text is first charged against the run's byte budget through Charge. Once the budget is
 * spent it logs one line, and every later charged operation is skipped.
 */
#include "script/Variables.h"

#include <algorithm>
#include <cstdint>

#include "model/Limits.h"
#include "model/ScriptText.h"
#include "script/FlowControl.h"
#include "script/Reading.h"

namespace orbisk {
namespace {

constexpr int SetFirst = -1;  // Vars[-1] is the set name
constexpr int LastVariable = 9;
constexpr int StackDepth = 100;

// "$1" to "$9" (or "$0" too): the variable number, else -1.
int VariableNumber(std::string_view name, bool withZero) {
  // withZero decides whether "$0" counts: it returns −1 when withZero is false and 0 when it is
  // true.
  if (name.size() != 2 || name[0] != '$' || name[1] < (withZero ? '0' : '1') || name[1] > '9')
    return -1;
  return name[1] - '0';
}

std::string_view AfterEquals(std::string_view line) {
  GetArgument(line, "=");
  return line;
}

// Counts the bytes a variable command copies against the reading's budget;
// false (with one log line) once the budget is spent.
bool Charge(Reading& r, std::int64_t bytes) {
  // A reading without a run has no budget, so every charge passes.
  if (r.Run == nullptr) return true;
  ReadingRun& run = *r.Run;
  // Once the limit has been logged, every later charge fails, however small.
  if ((run.Logged & VariableWorkLogged) == 0 && run.VariableWork + bytes <= MaxVariableWork) {
    run.VariableWork += bytes;
    return true;
  }
  LogLimitOnce(r, VariableWorkLogged,
               "Limit: variables copied more than " + std::to_string(MaxVariableWork) +
                   " bytes in one reading; later pasting and variable sets are skipped");
  return false;
}

std::int64_t SetBytes(ReaderState& st) {
  std::int64_t bytes = 0;
  // Each value adds 2 bytes for its "||" separator, so a set of eleven empty values packs into 22
  // bytes.
  for (int i = SetFirst; i <= LastVariable; ++i) bytes += static_cast<std::int64_t>(st.Var(i).size()) + 2;
  return bytes;
}

// Stack entry n is kept at index n + 1, so entry 1 sits at index 2, matching the shifts in Push
// and Pop.
std::string& StackEntry(tOrbisk& g, int n) { return g.VariableStack[static_cast<std::size_t>(n + 1)]; }

void Push(Reading& r) {
  ReaderState& st = r.S.Reader;
  tOrbisk& g = r.S.Graph;
  const std::int64_t packed = SetBytes(st);
  std::int64_t kept = packed;
  // Entry StackDepth is left out of the count because the push shifts it off the stack.
  for (int n = 1; n < StackDepth; ++n) kept += static_cast<std::int64_t>(StackEntry(g, n).size());
  if (kept > MaxVariableStackBytes) {
    LogLimitOnce(r, StackLogged, "Limit: variables.push would hold more than " +
                                     std::to_string(MaxVariableStackBytes) +
                                     " bytes in the stack; the set is not pushed");
    return;
  }
  if (!Charge(r, packed)) return;
  const auto first = g.VariableStack.begin() + 2;  // entry 1
  // Entries 1..99 move to 2..100, overwriting the oldest entry, and the new set becomes entry 1.
  std::move_backward(first, first + StackDepth - 1, first + StackDepth);
  *first = PackVariables(st);
}

void Pop(Reading& r) {
  tOrbisk& g = r.S.Graph;
  if (!Charge(r, static_cast<std::int64_t>(StackEntry(g, 1).size()))) return;
  // The top is moved out before the shift; the last entry is cleared afterwards so it does not
  // stay as a duplicate.
  const std::string top = std::move(StackEntry(g, 1));
  const auto first = g.VariableStack.begin() + 2;
  std::move(first + 1, first + StackDepth, first);
  StackEntry(g, StackDepth).clear();
  UnpackVariables(r.S.Reader, top);
}

void Restore(Reading& r, int n) {
  const std::string& entry = StackEntry(r.S.Graph, n);
  // Restoring by number unpacks a copy and leaves the stack unchanged.
  if (Charge(r, static_cast<std::int64_t>(entry.size()))) UnpackVariables(r.S.Reader, entry);
}

bool BeginsWithLowered(std::string_view text, std::string_view lowerPrefix) {
  if (text.size() < lowerPrefix.size()) return false;
  for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
    const char c = text[i];
    // Only A–Z are lower-cased, so the prefix must already be lower-case to match.
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != lowerPrefix[i]) return false;
  }
  return true;
}

// The oldest entry whose text begins with `name`, ignoring case.
void RestoreByName(Reading& r, std::string_view name) {
  if (name.empty()) return;
  // The charge is set in advance at the name's size times StackDepth, an upper bound for the
  // comparisons made.
  if (!Charge(r, static_cast<std::int64_t>(name.size()) * StackDepth)) return;
  // The search runs from the oldest entry to the newest. A packed entry starts with its set name,
  // so the name matches set names by their beginning; empty entries never match a non-empty name.
  for (int n = StackDepth; n >= 1; --n) {
    if (BeginsWithLowered(StackEntry(r.S.Graph, n), name)) return Restore(r, n);
  }
}

void Dump(Reading& r) {
  ReaderState& st = r.S.Reader;
  if (!Charge(r, SetBytes(st))) return;
  r.S.AddLog("Variable's dump:");
  r.S.AddLog("Set name: " + st.Var(SetFirst));
  for (int i = 0; i <= LastVariable; ++i) {
    r.S.AddLog("$" + std::to_string(i) + " = " + st.Var(i));
  }
}

// Where the next "$n" starts at or after `from`; the line's size when none
// does. A plain loop: a pasted line may be nothing but "$" signs, and a
// search by the first character stops at every one of them.
std::size_t NextName(std::string_view line, char digit, std::size_t from) {
  // The loop stops one short of the end, so a "$" as the last character is never a name.
  for (std::size_t i = from; i + 1 < line.size(); ++i)
    if (line[i] == '$' && line[i + 1] == digit) return i;
  return line.size();
}

std::int64_t CountNames(std::string_view line, char digit) {
  std::int64_t count = 0;
  // Counting resumes two characters after each match, so "$1$1" counts as 2.
  for (std::size_t at = NextName(line, digit, 0); at < line.size(); at = NextName(line, digit, at + 2))
    ++count;
  return count;
}

// Replaces every "$n" in `line` by `value` in one pass; false when the
// line would grow beyond its limit or the budget is spent. Looking through
// the line is charged too: ten variables that paste each other make lines
// of 16 MB that every later variable searches.
bool Paste(Reading& r, std::string& line, int n, const std::string& value) {
  // Scanning the line is charged even when it holds no "$n".
  if (!Charge(r, static_cast<std::int64_t>(line.size()))) return false;
  const char digit = static_cast<char>('0' + n);
  const std::int64_t count = CountNames(line, digit);
  if (count == 0) return true;
  // The new size is the line plus, for each name, the value's size minus 2. For example, a 10-byte
  // line with two "$1" and the value "abc" gives 10 + 2 × (3 − 2) = 12.
  const std::int64_t size = static_cast<std::int64_t>(line.size()) +
                            count * (static_cast<std::int64_t>(value.size()) - 2);
  if (size > MaxSubstitutedLine) {
    LogLimitOnce(r, LineLengthLogged,
                 "Limit: $" + std::to_string(n) + " pasted into a line of more than " +
                     std::to_string(MaxSubstitutedLine) + " bytes; the line keeps the rest as written");
    return false;
  }
  if (!Charge(r, size)) return false;
  std::string local;
  // The run's scratch buffer is reused when there is one; after the swap it holds the old line.
  std::string& out = r.Run != nullptr ? r.Run->Scratch : local;
  out.clear();
  out.reserve(static_cast<std::size_t>(size));
  std::size_t from = 0;
  for (std::size_t at = NextName(line, digit, 0); at < line.size(); at = NextName(line, digit, from)) {
    out.append(line, from, at - from).append(value);
    from = at + 2;
  }
  out.append(line, from);
  line.swap(out);
  return true;
}

}  // namespace

void Define(ReaderState& st, std::string_view line) {
  std::string_view value = AfterEquals(line);
  // With no ":", the whole value goes to $0. Otherwise the name before ":" must be $1..$9, so
  // "$2:abc" sets $2 to "abc" and "$0:abc" is ignored.
  if (value.find(':') == std::string_view::npos) {
    st.Var(0).assign(value);
    return;
  }
  const int n = VariableNumber(GetArgument(value, ":"), false);
  if (n > 0) st.Var(n).assign(value);
}

void Undefine(ReaderState& st, std::string_view line) {
  std::string_view value = AfterEquals(line);
  if (value.empty()) {
    for (int i = 0; i <= StackDepth; ++i) st.Var(i).clear();
    return;
  }
  // Unlike Define, "$0" is accepted here, so that variable can be cleared by name.
  const int n = VariableNumber(GetArgument(value, ":"), true);
  if (n >= 0) st.Var(n).clear();
}

void SubstituteVariables(Reading& r, std::string& line) {
  ReaderState& st = r.S.Reader;
  // Variables are pasted from $0 to $9, so a value pasted for $1 that contains "$2" is expanded
  // later, while one containing "$0" is not. The loop stops early once no "$" remains or a paste
  // fails, leaving the later names as written.
  for (int i = 0; i <= LastVariable; ++i) {
    if (line.find('$') == std::string::npos) return;
    if (!st.Var(i).empty() && !Paste(r, line, i, st.Var(i))) return;
  }
}

void ReadVariablesKey(Reading& r, std::string_view sub, std::string_view value) {
  ReaderState& st = r.S.Reader;
  if (sub == "push") {
    Push(r);
  } else if (sub == "pop") {
    Pop(r);
  } else if (sub == "restorebyid") {
    const std::int32_t n = ReadInt(value);
    // Numbers outside 1..StackDepth are ignored.
    if (n >= 1 && n <= StackDepth) Restore(r, n);
  } else if (sub == "restorebyname") {
    RestoreByName(r, value);
  } else if (sub == "name") {
    st.Var(SetFirst).assign(value);
  } else if (sub == "dump") {
    Dump(r);
  } else if (sub == "clearall") {
    // "clearall" clears $0..$9 but keeps the set name.
    for (int i = 0; i <= LastVariable; ++i) st.Var(i).clear();
  }
}

std::string PackVariables(ReaderState& st) {
  std::string packed;
  packed.reserve(static_cast<std::size_t>(SetBytes(st)));
  // For example, set name "a" with $0 "x" and the other values empty packs to "a||x||" followed by
  // nine more "||".
  for (int i = SetFirst; i <= LastVariable; ++i) packed.append(st.Var(i)).append("||");
  return packed;
}

void UnpackVariables(ReaderState& st, std::string_view text) {
  // The text is read back in the same order it was packed, from the set name through $9.
  for (int i = SetFirst; i <= LastVariable; ++i) st.Var(i).assign(GetArgument(text, "||"));
}

}  // namespace orbisk
