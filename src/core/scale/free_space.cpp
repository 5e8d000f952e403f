// The occupancy grid: half-millimetre cells and their summed table.
#include "scale/free_space.h"

#include "paper/paper.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// A millimetre: marks are widened to whole cells, so a place found keeps at least the
// clearance asked for, and a sheet is scanned in a millisecond or two.
constexpr double kCell = 1.0;

}  // namespace

OccupancyGrid::OccupancyGrid(double widthMm, double heightMm, double edgeMm)
    : width_(std::max(0.0, widthMm)),
      height_(std::max(0.0, heightMm)),
      edge_(edgeMm),
      columns_(static_cast<int>(std::ceil(width_ / kCell)) + 1),
      rows_(static_cast<int>(std::ceil(height_ / kCell)) + 1),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0) {}

int OccupancyGrid::column(double x) const {
    return std::clamp(static_cast<int>(std::floor(x / kCell)), 0, columns_ - 1);
}

int OccupancyGrid::row(double y) const {
    return std::clamp(static_cast<int>(std::floor(y / kCell)), 0, rows_ - 1);
}

void OccupancyGrid::markCells(double left, double top, double right, double bottom) {
    if (right < 0.0 || bottom < 0.0 || left > width_ || top > height_) {
        return;
    }
    const int c0 = column(left);
    const int c1 = column(right);
    const int r0 = row(top);
    const int r1 = row(bottom);
    if (c0 >= lastLeft_ && c1 <= lastRight_ && r0 >= lastTop_ && r1 <= lastBottom_) {
        return;
    }
    lastLeft_ = c0;
    lastRight_ = c1;
    lastTop_ = r0;
    lastBottom_ = r1;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) +
                   static_cast<std::size_t>(c)] = 1;
        }
    }
    summed_ = false;
}

void OccupancyGrid::markSegment(double x1, double y1, double x2, double y2, double clearance) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        return;
    }
    const RectMm near{-clearance, -clearance, width_ + 2 * clearance, height_ + 2 * clearance};
    if (!clipSegment(near, x1, y1, x2, y2)) {
        return;
    }
    // Pieces no longer than a cell, each marked with its box: a slanted line marks only the
    // cells along it.
    const double length = std::hypot(x2 - x1, y2 - y1);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kCell)));
    for (int i = 0; i < pieces; ++i) {
        const double a = static_cast<double>(i) / pieces;
        const double b = static_cast<double>(i + 1) / pieces;
        const double xa = x1 + a * (x2 - x1);
        const double ya = y1 + a * (y2 - y1);
        const double xb = x1 + b * (x2 - x1);
        const double yb = y1 + b * (y2 - y1);
        markCells(std::min(xa, xb) - clearance, std::min(ya, yb) - clearance,
                  std::max(xa, xb) + clearance, std::max(ya, yb) + clearance);
    }
}

void OccupancyGrid::markArea(const Area& area, double clearance) {
    if (!std::isfinite(area.left) || !std::isfinite(area.top) || !std::isfinite(area.right) ||
        !std::isfinite(area.bottom)) {
        return;
    }
    markCells(area.left - clearance, area.top - clearance, area.right + clearance,
              area.bottom + clearance);
}

void OccupancyGrid::sum() const {
    const auto w = static_cast<std::size_t>(columns_) + 1;
    sums_.assign(w * (static_cast<std::size_t>(rows_) + 1), 0);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            const auto ur = static_cast<std::size_t>(r);
            const auto uc = static_cast<std::size_t>(c);
            sums_[(ur + 1) * w + uc + 1] = cells_[ur * static_cast<std::size_t>(columns_) + uc] +
                                           sums_[ur * w + uc + 1] + sums_[(ur + 1) * w + uc] -
                                           sums_[ur * w + uc];
        }
    }
    summed_ = true;
}

int OccupancyGrid::marked(int c, int r) const {
    return sums_[static_cast<std::size_t>(r) * (static_cast<std::size_t>(columns_) + 1) +
                 static_cast<std::size_t>(c)];
}

bool OccupancyGrid::isFree(const Area& area) const {
    if (area.left < edge_ || area.top < edge_ || area.right > width_ - edge_ ||
        area.bottom > height_ - edge_) {
        return false;
    }
    if (!summed_) {
        sum();
    }
    const int c0 = column(area.left);
    const int c1 = column(area.right) + 1;
    const int r0 = row(area.top);
    const int r1 = row(area.bottom) + 1;
    return marked(c1, r1) - marked(c0, r1) - marked(c1, r0) + marked(c0, r0) == 0;
}

}  // namespace quorvel
