// The graduation from the command line: the thickness chart, its table, the hollowed plate's
// solid, and the inside templates, with the plate's weight said on standard output.
#pragma once

#include "cli/command_line_arguments.h"
#include "document/arching_document.h"

namespace quorvel {

int runGraduation(const ArchingDocument& doc, const CommandRequest& request);
int runInsideExport(const ArchingDocument& doc, const CommandRequest& request);

}  // namespace quorvel
