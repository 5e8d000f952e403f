// The occupancy grid: millimetre cells, the marks in them and their summed tables.
#include "scale/free_space.h"

#include "paper/paper.h"

#include <limits>

namespace quorvel {
namespace {

// A millimetre: marks are widened to whole cells, so a place found keeps at least the
// clearance asked for, and a sheet is scanned in a millisecond or two.
constexpr double kCell = 1.0;

constexpr unsigned char bitOf(OccupancyGrid::Mark mark) {
    return static_cast<unsigned char>(mark);
}

constexpr std::size_t tableOf(OccupancyGrid::Keep keep) {
    return keep == OccupancyGrid::Keep::OffAll ? 0 : 1;
}

// The marks a rectangle kept off `keep` must not meet.
constexpr unsigned char barredBy(OccupancyGrid::Keep keep) {
    return keep == OccupancyGrid::Keep::OffAll
               ? bitOf(OccupancyGrid::Mark::Drawing) | bitOf(OccupancyGrid::Mark::Baseline)
               : bitOf(OccupancyGrid::Mark::Drawing);
}

// A segment no longer than this in either direction is shorter than a cell, so it is one piece.
constexpr double kOnePiece = 0.5 * kCell;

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

void OccupancyGrid::markCells(double left, double top, double right, double bottom,
                              unsigned char mark) {
    if (right < 0.0 || bottom < 0.0 || left > width_ || top > height_) {
        return;
    }
    const int c0 = column(left);
    const int c1 = column(right);
    const int r0 = row(top);
    const int r1 = row(bottom);
    if (mark == lastMark_ && c0 >= lastLeft_ && c1 <= lastRight_ && r0 >= lastTop_ &&
        r1 <= lastBottom_) {
        return;
    }
    lastLeft_ = c0;
    lastRight_ = c1;
    lastTop_ = r0;
    lastBottom_ = r1;
    lastMark_ = mark;
    for (int r = r0; r <= r1; ++r) {
        unsigned char* cells =
            &cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_)];
        for (int c = c0; c <= c1; ++c) {
            cells[c] |= mark;
        }
    }
    summed_[0] = summed_[1] = false;
}

void OccupancyGrid::markSegment(double x1, double y1, double x2, double y2, double clearance,
                                Mark mark) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        return;
    }
    const RectMm near{-clearance, -clearance, width_ + 2 * clearance, height_ + 2 * clearance};
    const auto inside = [&near](double x, double y) {
        return x >= near.left && x <= near.right() && y >= near.top && y <= near.bottom();
    };
    if (inside(x1, y1) && inside(x2, y2)) {
        // What the clipping gives back for a segment it keeps whole, without its divisions.
        x2 = x1 + (x2 - x1);
        y2 = y1 + (y2 - y1);
    } else if (!clipSegment(near, x1, y1, x2, y2)) {
        return;
    }
    markPieces(x1, y1, x2, y2, clearance, bitOf(mark));
}

void OccupancyGrid::markPieces(double x1, double y1, double x2, double y2, double clearance,
                               unsigned char mark) {
    // Pieces no longer than a cell, each marked with its box: a slanted line marks only the
    // cells along it. Most segments of a sampled curve are one piece already.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const int pieces = std::abs(dx) <= kOnePiece && std::abs(dy) <= kOnePiece
                           ? 1
                           : std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / kCell)));
    for (int i = 0; i < pieces; ++i) {
        const double a = static_cast<double>(i) / pieces;
        const double b = static_cast<double>(i + 1) / pieces;
        const double xa = x1 + a * dx;
        const double ya = y1 + a * dy;
        const double xb = x1 + b * dx;
        const double yb = y1 + b * dy;
        markCells(std::min(xa, xb) - clearance, std::min(ya, yb) - clearance,
                  std::max(xa, xb) + clearance, std::max(ya, yb) + clearance, mark);
    }
}

void OccupancyGrid::markArea(const Area& area, double clearance) {
    if (!std::isfinite(area.left) || !std::isfinite(area.top) || !std::isfinite(area.right) ||
        !std::isfinite(area.bottom)) {
        return;
    }
    markCells(area.left - clearance, area.top - clearance, area.right + clearance,
              area.bottom + clearance, bitOf(Mark::Drawing));
}

const std::vector<int>& OccupancyGrid::sums(Keep keep) const {
    const std::size_t t = tableOf(keep);
    std::vector<int>& table = sums_[t];
    if (summed_[t]) {
        return table;
    }
    const unsigned char barred = barredBy(keep);
    const auto w = static_cast<std::size_t>(columns_) + 1;
    table.assign(w * (static_cast<std::size_t>(rows_) + 1), 0);
    for (std::size_t r = 0; r < static_cast<std::size_t>(rows_); ++r) {
        const unsigned char* cells = &cells_[r * static_cast<std::size_t>(columns_)];
        const int* above = &table[r * w];
        int* here = &table[(r + 1) * w];
        int rowCount = 0;
        for (std::size_t c = 0; c < static_cast<std::size_t>(columns_); ++c) {
            rowCount += (cells[c] & barred) != 0 ? 1 : 0;
            here[c + 1] = above[c + 1] + rowCount;
        }
    }
    summed_[t] = true;
    return table;
}

int OccupancyGrid::marked(const Cells& k, Keep keep) const {
    const std::vector<int>& s = sums(keep);
    const auto w = static_cast<std::size_t>(columns_) + 1;
    const auto at = [&s, w](int c, int r) {
        return s[static_cast<std::size_t>(r) * w + static_cast<std::size_t>(c)];
    };
    return at(k.c1, k.r1) - at(k.c0, k.r1) - at(k.c1, k.r0) + at(k.c0, k.r0);
}

bool OccupancyGrid::keepsOffEdges(const Area& area) const {
    return !(area.left < edge_) && keepsOffEdgesRightward(area);
}

bool OccupancyGrid::keepsOffEdgesRightward(const Area& area) const {
    return !(area.top < edge_ || area.right > width_ - edge_ || area.bottom > height_ - edge_);
}

OccupancyGrid::Cells OccupancyGrid::cellsOf(const Area& area) const {
    return {column(area.left), column(area.right) + 1, row(area.top), row(area.bottom) + 1};
}

bool OccupancyGrid::isFree(const Area& area, Keep keep) const {
    return keepsOffEdges(area) && marked(cellsOf(area), keep) == 0;
}

double OccupancyGrid::nextFreeLeft(const Area& area, Keep keep) const {
    constexpr double kNowhere = std::numeric_limits<double>::infinity();
    if (!keepsOffEdgesRightward(area)) {
        return kNowhere;  // moving right keeps it off the sheet or on an edge
    }
    if (area.left < edge_) {
        return edge_;
    }
    Cells k = cellsOf(area);
    if (marked(k, keep) == 0) {
        return area.left;
    }
    // The rightmost column holding a mark: a place further right must leave it behind. The
    // marks in columns [c0, c1) only lessen as c0 moves right.
    const int end = k.c1;
    int taken = k.c0;
    int clear = end;
    while (clear - taken > 1) {
        const int mid = taken + (clear - taken) / 2;
        k.c0 = mid;
        (marked(k, keep) > 0 ? taken : clear) = mid;
    }
    return (taken + 1) * kCell;
}

}  // namespace quorvel
