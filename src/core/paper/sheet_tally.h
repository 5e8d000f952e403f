// How many sheets a Print puts out, found by running the print command itself on sheets that
// draw nothing: tiled rows, the assembly sheet and a sheet of check bars count as printed.
#pragma once

#include <functional>
#include <optional>

#include "paper/paper.h"
#include "ports/command_outcome.h"
#include "ports/dialogs.h"

namespace quorvel {

// Past this many sheets the window counts a Print no further: a bass on letter takes fewer,
// and a design that takes more has a scale factor to look at again.
inline constexpr int kMostSheetsCounted = 30;

// A paper's landscape sheet less the program's margins on every side: what the command line
// prints on, and what a Print is counted on before any printer has been chosen.
PrinterSheet sheetWithMargins(PaperSize paper);

// The sheets print puts out on that sheet, with its texts measured as metrics measures them;
// nothing when the command stops before it ends its document (an empty field, a plate too long
// for the sheet). Its messages go nowhere and its questions are answered No. A print of more
// than `limit` sheets is stopped when it starts the next one and counts limit + 1, so a design
// scaled far beyond any plate costs no more to count than `limit` sheets.
std::optional<int> countPrintedSheets(const std::function<CommandOutcome(Dialogs&)>& print,
                                      const DrawingSurface& metrics, const PrinterSheet& sheet,
                                      int limit);

}  // namespace quorvel
