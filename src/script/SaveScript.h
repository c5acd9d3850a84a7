#pragma once
// The script writer: the session's graph model as a script that the reader
// reads back, with CR LF line ends.
#include <string>

namespace orbisk {

struct Session;

// The whole script text: header, graph settings, bands, segments and every
// stored feature in a fixed order with comment banners. The size lines carry
// the smaller side of the session's picture. Changes nothing.
std::string SaveScript(const Session& session);

}  // namespace orbisk
