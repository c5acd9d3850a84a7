#pragma once
// orbisk-render --convert: one pasted table to script text on standard
// output, as the editor's conversion menu would insert it. Needs no Qt.
#include "cli/RenderRun.h"

namespace orbisk {

// Returns the exit status: 0 done, 2 an unknown mode, too many answers or a
// table that cannot be read.
int RunConvert(const CliOptions& options, RunStreams streams);

}  // namespace orbisk
