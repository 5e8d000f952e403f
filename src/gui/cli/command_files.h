// The files a command reads and the names it writes, so no output replaces an input or a node
// that is not a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/command_line_arguments.h"
#include "document/output_guard.h"

namespace quorvel {

// Every file the command reads: the design, the measured arches, the outline drawing.
OutputGuard commandInputs(const CommandRequest& request);

// Every name the command writes when its pages come to `sheets` sheets (a page file of several
// SVG sheets is one file a sheet, and so is a cut file on --sheet or --each: `sheets` is then
// the count of its sheets or templates); none for show, or fit without -o.
std::vector<std::string> commandOutputs(const CommandRequest& request, int sheets = 1);

// Why the command may not write what it would (its message), before it does any work.
std::optional<std::string> outputRefusal(const CommandRequest& request);

}  // namespace quorvel
