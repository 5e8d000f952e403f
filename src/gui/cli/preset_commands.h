// The preset commands: the catalogue listed, and a preset written as a design file.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line_arguments.h"

namespace quorvel {

// Lists every preset (id, name, source) and the catalogue's notes on standard output; exit
// status 1 with the message when no catalogue can be read from the data folders.
int runPresets(const std::vector<std::string>& dataFolders);

// Writes the preset --preset names to the output file, titled with the preset's name. An
// unknown id, an output that is the preset's own file or a failed write is a message and
// exit status 1.
int runNewFromPreset(const CommandRequest& request, const std::vector<std::string>& dataFolders);

}  // namespace quorvel
