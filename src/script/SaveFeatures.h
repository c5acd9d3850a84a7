#pragma once
// One stored feature written as the script lines that store it again.
namespace orbisk {

class ScriptLines;
struct tIndicator;

void WriteFeature(ScriptLines& w, const tIndicator& f);

}  // namespace orbisk
