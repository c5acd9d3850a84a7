#pragma once
// The script reader: script text to changes of the session's graph model.
#include <string_view>

namespace orbisk {

struct Session;

// Reads a script into the session. The model is not cleared first: a reading
// changes only what its lines address. Returns false, after reporting
// "Unknown data format." through the session's messages, when the first line
// is not a script header; nothing else is then read.
bool ParseGraph(Session& session, std::string_view hs);

}  // namespace orbisk
