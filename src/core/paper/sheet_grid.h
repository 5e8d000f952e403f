// A drawing larger than one printable area, laid out on rows and columns of sheets that overlap
// where they join, with the registration crosses that line them up.
#pragma once

#include <array>
#include <vector>

#include "paper/paper.h"

namespace quorvel {

// Consecutive sheets repeat this much of the drawing, so they can be glued with no gap.
inline constexpr double kSheetOverlapMm = 15.0;

// Where the spare room goes when the sheets cover more than the drawing.
enum class GridAlign {
    Start,   // the drawing starts at the first sheet's top-left corner
    Centre,  // the spare room is shared on both sides
};

// The edge where a sheet meets its right-hand or lower neighbour. The neighbour goes on top: it
// is cut along the trim line and laid over this sheet, its cut edge through the crosses.
struct SheetJoint {
    int row = 0;
    int column = 0;
    bool besideNext = true;  // true: joins the next column; false: joins the next row
    RectMm overlap;          // the drawing both sheets show, drawing coordinates
    // Where the sheet on top is cut, across the overlap: an x beside the next column, a y above
    // the next row, drawing coordinates.
    double trim = 0.0;
    // At a quarter and three quarters along the joining edge, on the trim line; drawn on both
    // sheets, they fall on each other when the sheets are laid together, and the cut edge of the
    // sheet on top runs through them.
    std::array<PointMm, 2> crosses;

    // The sheet that goes on top.
    int topRow() const { return besideNext ? row : row + 1; }
    int topColumn() const { return besideNext ? column + 1 : column; }
};

struct SheetGrid {
    int rows = 1;
    int columns = 1;
    SizeMm printable;  // each sheet's printable area
    double overlap = kSheetOverlapMm;
    PointMm origin;  // drawing coordinates of the first sheet's printable top-left corner

    int count() const { return rows * columns; }
    bool tiled() const { return count() > 1; }
    // The part of the drawing sheet (row, column) shows, in drawing coordinates.
    RectMm sheetArea(int row, int column) const;
    // The whole area the sheets cover together.
    RectMm coverage() const;
    // Every joining edge, row by row, the edges between columns of a row first, each trimmed
    // through the middle of its overlap, or as near it as keeps the trim line clear of the
    // boxes given (texts and ticks of the drawing a cut would spoil).
    // The crosses stand a quarter and three quarters along the trim line, or as near there as
    // keeps them clear of the drawing's boxes given.
    std::vector<SheetJoint> joints(const std::vector<RectMm>& keepClear = {},
                                   const std::vector<RectMm>& drawn = {}) const;
};

// The part of the drawing sheet (row, column) shows once the sheets are trimmed along the joints'
// trim lines and laid together (the middle of an overlap where no joint is given); unbounded
// where no sheet joins. Every point of the drawing is shown by one sheet.
RectMm shownPart(const SheetGrid& grid, const std::vector<SheetJoint>& joints, int row, int column);

// Sheets needed along one side: 1 when the length fits the printable length.
int sheetsAlong(double length, double printableLength, double overlap = kSheetOverlapMm);

// The fewest sheets that hold `drawing` (a rectangle in drawing coordinates) on sheets of the
// given printable size. A drawing that fits keeps its place when it lies inside
// (0, 0, printable) and is moved just enough to lie inside it when it does not.
SheetGrid planSheetGrid(const RectMm& drawing, SizeMm printable, GridAlign align,
                        double overlap = kSheetOverlapMm);

}  // namespace quorvel
