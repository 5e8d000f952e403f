// What a tiled drawing adds to its sheets: registration crosses, the trim line on each sheet that
// goes on top, the label that says which tile a sheet is and which sheets join it, and the sheet
// number of a sheet that is no tile.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "paper/sheet_grid.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// Half the length of a registration cross's arms.
inline constexpr double kCrossArmMm = 4.0;
inline constexpr double kMarkPoints = 6.0;

// Draws a cross centred on the point, in the surface's coordinates.
void drawRegistrationCross(DrawingSurface& s, PointMm centre);

// The text broken at blanks into lines no wider than width at the given size; a word wider
// than that stands alone on its line.
std::vector<std::string> wrapText(const DrawingSurface& metrics, const std::string& text,
                                  double points, double width);

// The highest top, from `from` down, at which a block of the given height inside the column
// meets none of the boxes to avoid; nothing when there is no such place.
std::optional<double> freeTop(const RectMm& column, double from, double height,
                              const std::vector<RectMm>& avoid);

// The top-left corner of a free place for a block of that size inside the region: on the row
// at preferredTop if one is free there, else the nearest free row below it, else above it; on
// its row as near the region's middle as the boxes to avoid allow. Nothing when there is none.
std::optional<PointMm> freePlace(const RectMm& region, SizeMm block, double preferredTop,
                                 const std::vector<RectMm>& avoid);

// Every joint's registration crosses, in drawing coordinates: drawn through each sheet's window,
// they fall on both sheets of the joint.
void drawJointMarks(DrawingSurface& drawing, const std::vector<SheetJoint>& joints);

// The trim lines of the sheet (row, column) of the grid, drawn through its window in drawing
// coordinates: a dashed line along each joint where this sheet goes on top, through the joint's
// crosses from edge to edge of the sheet, with a scissors mark near its start. The dashes leave
// out the texts given (drawing coordinates): one the cut runs through stands on both sheets
// and reads whole once they are laid together.
void drawTrimLines(DrawingSurface& window, const SheetGrid& grid,
                   const std::vector<SheetJoint>& joints, int row, int column,
                   const std::vector<RectMm>& texts = {});

// The part of sheet (row, column) that no neighbouring sheet repeats, in the sheet's own
// coordinates (its printable area's top-left at 0, 0).
RectMm ownPart(const SheetGrid& grid, int row, int column);

// "<name>: sheet 3 of 10; sheet 2 joins on the left", the document's sheet numbers, the grid's
// sheets numbered row by row from firstSheet.
std::string tileLabel(const std::string& name, const SheetGrid& grid, int row, int column,
                      int firstSheet, int count);

// Prints the tile's label once on its sheet, in its own part, on the first free place from
// preferredTop (centred if it can), clear of the boxes given (what the sheet holds, sheet
// coordinates); broken into shorter lines where a whole line finds no place. Returns the
// label's box.
RectMm printTileLabel(DrawingSurface& sheet, const std::string& label, const RectMm& ownPart,
                      double preferredTop, const std::vector<RectMm>& avoid);

// "Sheet k of n", centred on the sheet with its top at y.
void printSheetNumber(DrawingSurface& sheet, int number, int count, double y);

}  // namespace quorvel
