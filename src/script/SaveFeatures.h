#pragma once
// One stored feature written as the script lines that store it again.
#include <optional>
#include <string_view>

namespace orbisk {

class ScriptLines;
struct tIndicator;

// With `writeFolder`, the folder the script is written to, the data files
// of track blocks are named from there (see RelocatedFileName); without it,
// as they were read.
void WriteFeature(ScriptLines& w, const tIndicator& f,
                  std::optional<std::string_view> writeFolder = std::nullopt);

// The font line that sets the fields of a short form; an empty short form
// is written with every field empty.
void WriteFontLine(ScriptLines& w, std::string_view shortForm);

}  // namespace orbisk
