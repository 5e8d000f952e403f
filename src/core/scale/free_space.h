// Where a sheet is still empty: everything drawn on it marks the millimetre cells it comes near,
// and a rectangle is looked up in constant time.
#pragma once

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
    // A sheet of widthMm x heightMm; a rectangle counts as free only when it keeps edgeMm from
    // the sheet's edges.
    OccupancyGrid(double widthMm, double heightMm, double edgeMm);

    // Marks every cell within clearance of the segment (of the sheet's part of it).
    void markSegment(double x1, double y1, double x2, double y2, double clearance);
    void markArea(const Area& area, double clearance);

    // Whether the rectangle lies on the sheet, keeps off its edges and meets no marked cell.
    bool isFree(const Area& area) const;

    double width() const { return width_; }
    double height() const { return height_; }

  private:
    void markCells(double left, double top, double right, double bottom);
    int column(double x) const;
    int row(double y) const;
    // Marked cells in columns [0, c) and rows [0, r): the summed table, rebuilt on demand.
    int marked(int c, int r) const;
    void sum() const;

    double width_;
    double height_;
    double edge_;
    int columns_;
    int rows_;
    std::vector<unsigned char> cells_;
    // The cells the last mark covered: a curve sampled finer than a cell marks them once.
    int lastLeft_ = -1, lastTop_ = -1, lastRight_ = -1, lastBottom_ = -1;
    mutable std::vector<int> sums_;
    mutable bool summed_ = false;
};

// The first place, row by row from the top and from the left within a row, in steps of
// `step` mm, at which a w x h block satisfies `fits`; false when there is none.
template <typename Fits>
bool firstPlace(const OccupancyGrid& grid, double w, double h, double step, Fits fits, double& x,
                double& y) {
    for (double top = 0.0; top + h <= grid.height(); top += step) {
        for (double left = 0.0; left + w <= grid.width(); left += step) {
            if (fits(Area{left, top, left + w, top + h})) {
                x = left;
                y = top;
                return true;
            }
        }
    }
    return false;
}

}  // namespace quorvel
