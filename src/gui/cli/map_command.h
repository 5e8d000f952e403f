// The map command: the whole plate as a full-size map (PDF, SVG), contour polylines (DXF), a
// height grid (CSV) or a solid (STL).
#pragma once

#include "cli/command_line_arguments.h"
#include "document/arching_document.h"

namespace quorvel {

// Builds the plate and writes the file its name asks for; a message that stops it or a write
// failure goes to standard error and gives exit status 1, with no file written.
int runMap(const ArchingDocument& doc, const CommandRequest& request);

}  // namespace quorvel
