// The cross-arch Draw and Print commands' drawing parts, shared by the window and the command line.
#pragma once

#include <functional>

#include "document/arching_document.h"
#include "paper/paper.h"
#include "ports/command_outcome.h"
#include "ports/dialogs.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// The Draw button's work on the picture after the window has switched to the cross-arch view:
// clear when clearOnRedraw is set, pen to (0, 0), one pass of pending events, then full or half
// arches by crossArchMode. Messages go to dialogs.
CommandOutcome drawCrossArches(const ArchingDocument& doc, DrawingSurface& picture,
                               Dialogs& dialogs, const std::function<void()>& processEvents);

// How many sheets the Print button's rows take on a printable area of that size, with the texts
// measured as metrics measures them: the sheet plan alone, before any check-bar sheet, which is
// all that tiling adds to a page that fits.
int crossArchSheetCount(const ArchingDocument& doc, const DrawingSurface& metrics,
                        SizeMm printable);

// The Print button: check, printer dialog, the first page with every row that fits, each wider
// row on sheets of its own, then the assembly sheet when any row is tiled; EndDoc.
CommandOutcome printCrossArches(const ArchingDocument& doc, Dialogs& dialogs);

}  // namespace quorvel
