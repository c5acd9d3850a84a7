#pragma once
// The script's variables "$0" to "$9", the set name and the variable stack.
#include <string>
#include <string_view>

namespace orbisk {

struct Reading;
struct ReaderState;

// A line beginning "def" (any case), as it stands.
void Define(ReaderState& st, std::string_view line);
// A line beginning "undef" (any case).
void Undefine(ReaderState& st, std::string_view line);

// Pastes the non-empty variables "$0" to "$9" into `line`, in that order;
// text pasted for one number is scanned again only for the higher ones.
void SubstituteVariables(Reading& r, std::string& line);

// A "variables." line; `sub` is the key after "variables.".
void ReadVariablesKey(Reading& r, std::string_view sub, std::string_view value);

// A saved set: the set name and "$0" to "$9", each followed by "||".
std::string PackVariables(ReaderState& st);
void UnpackVariables(ReaderState& st, std::string_view text);

}  // namespace orbisk
