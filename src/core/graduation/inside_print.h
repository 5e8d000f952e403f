// The inside templates printed at full size, tiled where a card is larger than the paper, with
// this machine's printer correction and check bars as every printed page has them.
#pragma once

#include "document/arching_document.h"
#include "graduation/graduated_design.h"
#include "ports/command_outcome.h"
#include "ports/dialogs.h"

namespace quorvel {

// The printer comes from the dialogs (a file on the command line). A card that cannot be made
// stops the print with its message before the printer dialog.
CommandOutcome printInsideTemplates(const ArchingDocument& doc, const GraduatedDesign& design,
                                    Dialogs& dialogs);

}  // namespace quorvel
