// The last sheet of a tiled print: a small map of how the sheets go together.
#pragma once

#include <string>
#include <vector>

#include "paper/sheet_grid.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// One tiled drawing of the print: its name, its sheets and where its template lies.
struct AssemblyPart {
    std::string name;
    SheetGrid grid;
    int firstSheet = 1;  // the print's number of the grid's first sheet
    RectMm drawing;      // the template, in the grid's drawing coordinates
};

// On the sheet (its printable area, scaleWidth x scaleHeight): the heading "Assembly" (with room
// for the sheet number under it), then
// for each part its name and its sheets drawn to one small scale, overlapping as they are glued,
// each with its number ("row r, column c" beside it where there are several rows), and the
// template's place as a box. The maps take the left part of the sheet; on the right stand the
// steps (trim, lay, align the crosses, tape or glue), leaving room below them for the check bars.
void drawAssemblySheet(DrawingSurface& sheet, const std::vector<AssemblyPart>& parts);

}  // namespace quorvel
