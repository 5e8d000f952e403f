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
// A trim line keeps this far from the texts and ticks it avoids, and its crosses (4 mm arms)
// this far from the overlap's edges.
constexpr double kTrimClearance = 1.0;
constexpr double kTrimEdgeRoom = 4.5;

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

// The trim line between from and to (the overlap along one axis): its middle, or the nearest
// place in half-millimetre steps that keeps a crosses' arm and a little more from the overlap's
// edges and kTrimClearance from every box; the middle when there is none.
double trimAcross(double from, double to, const RectMm& sheet, bool vertical,
                  const std::vector<RectMm>& keepClear) {
    const double middle = (from + to) / 2.0;
    const double reach = (to - from) / 2.0 - kTrimEdgeRoom;
    const auto clear = [&](double at) {
        const RectMm band =
            vertical ? RectMm{at - kTrimClearance, sheet.top, 2 * kTrimClearance, sheet.height}
                     : RectMm{sheet.left, at - kTrimClearance, sheet.width, 2 * kTrimClearance};
        return std::none_of(keepClear.begin(), keepClear.end(),
                            [&band](const RectMm& box) { return band.intersects(box); });
    };
    for (double off = 0.0; off <= reach + 1e-9; off += 0.5) {
        for (double at : {middle - off, middle + off}) {
            if (clear(at)) {
                return at;
            }
        }
    }
    return middle;
}

// Where along the trim line (from `start`, `length` long) a cross goes: at `share` of it, or the
// nearest place within a fifth of the line that keeps the cross clear of the drawn boxes.
double crossAlong(double start, double length, double share, double trim, bool vertical,
                  const std::vector<RectMm>& drawn) {
    constexpr double kArm = 4.0 + kTrimClearance;
    const double preferred = start + share * length;
    const auto clear = [&](double at) {
        const RectMm box = vertical ? RectMm{trim - kArm, at - kArm, 2 * kArm, 2 * kArm}
                                    : RectMm{at - kArm, trim - kArm, 2 * kArm, 2 * kArm};
        return std::none_of(drawn.begin(), drawn.end(),
                            [&box](const RectMm& d) { return box.intersects(d); });
    };
    for (double off = 0.0; off <= 0.2 * length; off += 0.5) {
        for (double at : {preferred - off, preferred + off}) {
            if (clear(at)) {
                return at;
            }
        }
    }
    return preferred;
}

}  // namespace

RectMm shownPart(const SheetGrid& grid, const std::vector<SheetJoint>& joints, int row,
                 int column) {
    constexpr double kUnbounded = 1e12;
    // The trim of the joint after (r, c) along one side, or its overlap's middle.
    const auto trimAfter = [&](int r, int c, bool beside) {
        for (const SheetJoint& j : joints) {
            if (j.row == r && j.column == c && j.besideNext == beside) {
                return j.trim;
            }
        }
        const RectMm next = beside ? grid.sheetArea(r, c + 1) : grid.sheetArea(r + 1, c);
        const RectMm self = grid.sheetArea(r, c);
        return beside ? (next.left + self.right()) / 2.0 : (next.top + self.bottom()) / 2.0;
    };
    const double left = column > 0 ? trimAfter(row, column - 1, true) : -kUnbounded;
    const double right = column + 1 < grid.columns ? trimAfter(row, column, true) : kUnbounded;
    const double top = row > 0 ? trimAfter(row - 1, column, false) : -kUnbounded;
    const double bottom = row + 1 < grid.rows ? trimAfter(row, column, false) : kUnbounded;
    return {left, top, right - left, bottom - top};
}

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

std::vector<SheetJoint> SheetGrid::joints(const std::vector<RectMm>& keepClear,
                                          const std::vector<RectMm>& drawn) const {
    std::vector<SheetJoint> out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            const RectMm a = sheetArea(r, c);
            const RectMm b = sheetArea(r, c + 1);
            SheetJoint j{r, c, true, {b.left, a.top, a.right() - b.left, a.height}, 0.0, {}};
            j.trim = trimAcross(b.left, a.right(), a, true, keepClear);
            j.crosses = {PointMm{j.trim, crossAlong(a.top, a.height, 0.25, j.trim, true, drawn)},
                         PointMm{j.trim, crossAlong(a.top, a.height, 0.75, j.trim, true, drawn)}};
            out.push_back(j);
        }
    }
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const RectMm a = sheetArea(r, c);
            const RectMm b = sheetArea(r + 1, c);
            SheetJoint j{r, c, false, {a.left, b.top, a.width, a.bottom() - b.top}, 0.0, {}};
            j.trim = trimAcross(b.top, a.bottom(), a, false, keepClear);
            j.crosses = {PointMm{crossAlong(a.left, a.width, 0.25, j.trim, false, drawn), j.trim},
                         PointMm{crossAlong(a.left, a.width, 0.75, j.trim, false, drawn), j.trim}};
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
