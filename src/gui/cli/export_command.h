// The export command: the design's cut templates written as a DXF or SVG file.
#pragma once

#include "cli/command_line_arguments.h"
#include "document/arching_document.h"

namespace quorvel {

// Builds the templates (full or half by the document's crossArchMode) and writes them; a
// stopping message or a write failure goes to standard error and gives exit status 1.
int runExport(const ArchingDocument& doc, const CommandRequest& request);

}  // namespace quorvel
