// The scale command: a design written again at another size.
#pragma once

#include "cli/command_line_arguments.h"
#include "document/arching_document.h"

namespace quorvel {

// Scales the design by the request's factors (--to-length sets the length factor from the plate
// length wanted), prints the factors used and writes the output file. A refused factor or a
// failed write is its message on standard error and exit status 1.
int runScale(ArchingDocument& doc, const CommandRequest& request);

}  // namespace quorvel
