// The fit command: each measured station's fitted shape factor (and size), the deviations
// before and after, and optionally the design written with the fits applied.
#pragma once

#include "cli/command_line_arguments.h"
#include "document/arching_document.h"

namespace quorvel {

// Prints the fits to standard output; a refused measurement, an unknown --station or a write
// failure goes to standard error and gives exit status 1. The design is changed only in the
// output file.
int runFit(ArchingDocument& doc, const CommandRequest& request);

// Loads --measured for print and draw; false (after its message) when it is refused.
bool loadMeasuredForCommand(ArchingDocument& doc, const CommandRequest& request);

}  // namespace quorvel
