#pragma once
// The script writer: the session's graph model as a script that the reader
// reads back, with CR LF line ends.
#include <optional>
#include <string>
#include <string_view>

namespace orbisk {

struct Session;

// The whole script text: header, graph settings, bands, segments and every
// stored feature in a fixed order with comment banners. The size lines carry
// the smaller side of the session's picture. Changes nothing.
// With `writeFolder` (the folder the script goes to; empty: the working
// folder), relative data file names of track blocks are rewritten so that
// the script finds the same files from there; without it they stay as read.
std::string SaveScript(const Session& session,
                       std::optional<std::string_view> writeFolder = std::nullopt);

}  // namespace orbisk
