// Rows and columns of overlapping sheets for a drawing of a given size.
#include "paper/sheet_grid.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// A length within this of the printable length still fits: float coordinates carry noise.
constexpr double kFitTolerance = 1e-4;
// No grid grows beyond this many sheets a side; a drawing that needs more is not a template.
constexpr int kMaxSheetsAlong = 100;

double stepOf(double printableLength, double overlap) {
    return std::max(printableLength - overlap, 1.0);
}

// Where the first sheet starts along one side.
double firstSheetStart(double start, double length, double printableLength, int sheets,
                       double overlap, GridAlign align) {
    if (sheets == 1) {
        // Keep the designed place where it fits; otherwise move it the least.
        if (start >= 0.0 && start + length <= printableLength + kFitTolerance) {
            return 0.0;
        }
        return start < 0.0 ? start : start + length - printableLength;
    }
    const double covered = printableLength + (sheets - 1) * stepOf(printableLength, overlap);
    return align == GridAlign::Centre ? start - (covered - length) / 2.0 : start;
}

}  // namespace

int sheetsAlong(double length, double printableLength, double overlap) {
    if (!(length > printableLength + kFitTolerance)) {
        return 1;
    }
    const double more = std::ceil((length - printableLength) / stepOf(printableLength, overlap));
    return static_cast<int>(std::min<double>(1.0 + more, kMaxSheetsAlong));
}

RectMm SheetGrid::sheetArea(int row, int column) const {
    return {origin.x + column * stepOf(printable.width, overlap),
            origin.y + row * stepOf(printable.height, overlap), printable.width, printable.height};
}

RectMm SheetGrid::coverage() const {
    const RectMm last = sheetArea(rows - 1, columns - 1);
    return {origin.x, origin.y, last.right() - origin.x, last.bottom() - origin.y};
}

std::vector<SheetJoint> SheetGrid::joints() const {
    std::vector<SheetJoint> out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            const RectMm a = sheetArea(r, c);
            const RectMm b = sheetArea(r, c + 1);
            SheetJoint j{r, c, true, {b.left, a.top, a.right() - b.left, a.height}, {}};
            const double x = (b.left + a.right()) / 2.0;
            j.crosses = {PointMm{x, a.top + 0.25 * a.height}, PointMm{x, a.top + 0.75 * a.height}};
            out.push_back(j);
        }
    }
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const RectMm a = sheetArea(r, c);
            const RectMm b = sheetArea(r + 1, c);
            SheetJoint j{r, c, false, {a.left, b.top, a.width, a.bottom() - b.top}, {}};
            const double y = (b.top + a.bottom()) / 2.0;
            j.crosses = {PointMm{a.left + 0.25 * a.width, y}, PointMm{a.left + 0.75 * a.width, y}};
            out.push_back(j);
        }
    }
    return out;
}

SheetGrid planSheetGrid(const RectMm& drawing, SizeMm printable, GridAlign align, double overlap) {
    SheetGrid grid;
    grid.printable = printable;
    grid.overlap = overlap;
    grid.columns = sheetsAlong(drawing.width, printable.width, overlap);
    grid.rows = sheetsAlong(drawing.height, printable.height, overlap);
    grid.origin = {
        firstSheetStart(drawing.left, drawing.width, printable.width, grid.columns, overlap, align),
        firstSheetStart(drawing.top, drawing.height, printable.height, grid.rows, overlap, align)};
    return grid;
}

}  // namespace quorvel
