// Printing the plate map at full size: on one sheet when it fits the printable area, else on
// rows and columns of sheets that overlap where they join, with registration crosses, gluing
// labels, the sheet numbers and an assembly sheet last.
#pragma once

#include "document/machine_settings.h"
#include "plate/plate_map.h"
#include "ports/command_outcome.h"
#include "ports/dialogs.h"

namespace quorvel {

// The printer comes from the dialogs (a file on the command line), with this machine's printer
// correction and check bars as every printed page has them.
CommandOutcome printPlateMap(const PlateMap& map, const MachineSettings& machine, Dialogs& dialogs);

// How many sheets the map takes on sheets of this printable size (the assembly sheet included).
int plateMapSheets(const PlateMap& map, double printableWidth, double printableHeight);

}  // namespace quorvel
