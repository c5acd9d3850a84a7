#pragma once
// One stored feature written as the script lines that store it again.
#include <string_view>

namespace orbisk {

class ScriptLines;
struct tIndicator;

void WriteFeature(ScriptLines& w, const tIndicator& f);

// The font line that sets the fields of a short form; an empty short form
// is written with every field empty.
void WriteFontLine(ScriptLines& w, std::string_view shortForm);

}  // namespace orbisk
