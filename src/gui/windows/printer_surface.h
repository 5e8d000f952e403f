// The printer as a page target: the sheets a printer dialog chose, and the sheet it gives a Print.
#pragma once

#include <memory>

#include "ports/dialogs.h"
#include "ports/drawing_surface.h"

class QPrinter;

namespace quorvel {

// After the printer dialog: the printable area of the printer's page layout.
std::unique_ptr<DrawingSurface> makePrinterSurface(std::unique_ptr<QPrinter> printer);
// The same over a printer that stays its owner's (a print preview's), which must outlive it.
std::unique_ptr<DrawingSurface> makeLentPrinterSurface(QPrinter& printer);
// The sheet a printer's page layout gives every Print: its paper turned landscape, less the
// printer's margins.
PrinterSheet printerSheetOf(const QPrinter& printer);

}  // namespace quorvel
