// Where a sheet is still empty: everything drawn on it marks the millimetre cells it comes near,
// and a rectangle is looked up in constant time.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace quorvel {

// A rectangle of the sheet, millimetres, y downward.
struct Area {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    bool overlaps(const Area& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

class OccupancyGrid {
  public:
    // What marked a cell: a drawing, or a baseline, which some blocks may cross.
    enum class Mark : unsigned char { Drawing = 1, Baseline = 2 };
    // What a rectangle must keep clear of: every mark, or the drawings alone.
    enum class Keep { OffAll, OffDrawings };

    // A sheet of widthMm x heightMm; a rectangle counts as free only when it keeps edgeMm from
    // the sheet's edges.
    OccupancyGrid(double widthMm, double heightMm, double edgeMm);

    // Marks every cell within clearance of the segment (of the sheet's part of it).
    void markSegment(double x1, double y1, double x2, double y2, double clearance,
                     Mark mark = Mark::Drawing);
    void markArea(const Area& area, double clearance);

    // Whether the rectangle lies on the sheet, keeps off its edges and meets no marked cell.
    bool isFree(const Area& area, Keep keep = Keep::OffAll) const;
    // The least left edge, at or right of the rectangle's own, at which a rectangle of its size
    // and row can be free: its own left when it is free, infinity when no place further right
    // can be. Every place between them is taken, so a search may jump there.
    double nextFreeLeft(const Area& area, Keep keep = Keep::OffAll) const;

    double width() const { return width_; }
    double height() const { return height_; }

  private:
    // The cells a rectangle meets: columns [c0, c1) and rows [r0, r1).
    struct Cells {
        int c0, c1, r0, r1;
    };
    void markCells(double left, double top, double right, double bottom, unsigned char mark);
    void markPieces(double x1, double y1, double x2, double y2, double clearance,
                    unsigned char mark);
    bool keepsOffEdges(const Area& area) const;
    // The edges a rectangle cannot leave behind by moving right: top, right and bottom.
    bool keepsOffEdgesRightward(const Area& area) const;
    Cells cellsOf(const Area& area) const;
    int column(double x) const;
    int row(double y) const;
    // Marked cells in columns [c0, c1) of rows [r0, r1), from the summed table of `keep`.
    int marked(const Cells& cells, Keep keep) const;
    const std::vector<int>& sums(Keep keep) const;

    double width_;
    double height_;
    double edge_;
    int columns_;
    int rows_;
    // Each cell holds the marks that reached it.
    std::vector<unsigned char> cells_;
    // The cells the last mark covered: a curve sampled finer than a cell marks them once.
    int lastLeft_ = -1, lastTop_ = -1, lastRight_ = -1, lastBottom_ = -1;
    unsigned char lastMark_ = 0;
    // Summed tables of the cells holding any mark and of those holding a drawing, each built
    // when first read after a change.
    mutable std::vector<int> sums_[2];
    mutable bool summed_[2] = {false, false};
};

// The first place, row by row from the top and from the left within a row, in steps of
// `step` mm, at which a w x h block fits; false when there is none. `nextFit` takes a block's
// area and returns its left when it fits, else the least left at which a block of that row
// might (as OccupancyGrid::nextFreeLeft does): the places skipped are the ones that fail.
template <typename NextFit>
bool firstPlace(const OccupancyGrid& grid, double w, double h, double step, NextFit nextFit,
                double& x, double& y) {
    for (int j = 0; j * step + h <= grid.height(); ++j) {
        const double top = j * step;
        for (int i = 0; i * step + w <= grid.width();) {
            const double left = i * step;
            const double next = nextFit(Area{left, top, left + w, top + h});
            if (!(next > left)) {
                x = left;
                y = top;
                return true;
            }
            const double steps = std::ceil(next / step);
            if (!(steps * step + w <= grid.width())) {
                break;
            }
            i = std::max(i + 1, static_cast<int>(steps));
        }
    }
    return false;
}

}  // namespace quorvel
