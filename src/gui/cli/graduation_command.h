// The graduation from the command line: the thickness chart, its table, the hollowed plate's
// solid, and the inside templates, with the plate's weight said on standard output.
#pragma once

#include <functional>
#include "cli/command_line_arguments.h"

#include "document/arching_document.h"
#include "ports/command_outcome.h"
#include "ports/dialogs.h"

namespace quorvel {

int runGraduation(const ArchingDocument& doc, const CommandRequest& request);
int runInsideExport(const ArchingDocument& doc, const CommandRequest& request);
// print inside: the inside templates through `print`, the command line's page printer.
using PagePrint = std::function<int(const std::function<CommandOutcome(Dialogs&)>&)>;
int runInsidePrint(const ArchingDocument& doc, const CommandRequest& request,
                   const PagePrint& print);

}  // namespace quorvel
