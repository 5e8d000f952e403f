// What a tiled drawing adds to its sheets: registration crosses, the gluing label in each
// overlap, the sheet number.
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

// Crosses and gluing label of every joint, in drawing coordinates: drawn through each sheet's
// window, each falls on both sheets of its joint. The label of the joint after sheet c reads
// "<name>, sheet c of n, glue under sheet c + 1"; it keeps clear of the boxes given.
void drawJointMarks(DrawingSurface& drawing, const SheetGrid& grid, const std::string& name,
                    const std::vector<RectMm>& keepClear);

// "Sheet k of n", centred on the sheet with its top at y.
void printSheetNumber(DrawingSurface& sheet, int number, int count, double y);

}  // namespace quorvel
