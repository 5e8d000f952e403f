// A drawing printed at full size: on one sheet when it fits the printable area, else on rows and
// columns of sheets that overlap where they join, with registration crosses, trim lines, each
// tile's label, the sheet numbers and an assembly sheet last.
#pragma once

#include <functional>
#include <string>

#include "paper/sheet_grid.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// Draws the whole drawing in its own millimetres, 0 .. size, on whatever surface it is given.
using DrawingRoutine = std::function<void(DrawingSurface&)>;

// The sheets of a drawing of `size` on a printable area of width by height, centred.
SheetGrid tiledSheetGrid(SizeMm size, double printableWidth, double printableHeight);
// How many sheets it takes, the assembly sheet included.
int tiledSheetCount(const SheetGrid& grid);

// Prints the drawing, `name` on its tiles' labels, on the printer's sheets; a tile's label
// stands `labelTop` below its own part's top.
void printTiled(DrawingSurface& printer, const std::string& name, SizeMm size, double labelTop,
                const DrawingRoutine& draw);

}  // namespace quorvel
