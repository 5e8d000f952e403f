// The occupancy grid against the plain rule it stands for: a segment marks the cells of its
// pieces' boxes (pieces no longer than a cell), and the first place is the first of every step
// tried in turn. Its quick paths must find exactly what the plain rule finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "paper/paper.h"
#include "scale/free_space.h"

namespace quorvel {
namespace {

using Mark = OccupancyGrid::Mark;
using Keep = OccupancyGrid::Keep;

// Neither side is a whole number, so the grid ends in a partly covered column and row. kWidth
// 120.5 gives ceil(120.5) + 1 = 122 columns, indexed 0 to 121, and kHeight 80.5 gives 82 rows.
constexpr double kWidth = 120.5;
constexpr double kHeight = 80.5;
constexpr double kClearance = 1.5;

struct Drawn {
    double x1, y1, x2, y2;
    Mark mark;
};

// The cells each segment's pieces cover, each cell with the marks that reached it.
class PlainGrid {
  public:
    // cells_ gets its full size, all zero, before the body runs, because mark() writes into it
    // straight away.
    explicit PlainGrid(const std::vector<Drawn>& drawn) : cells_(columns() * rows(), 0) {
        for (const Drawn& d : drawn) {
            mark(d);
        }
    }
    static int columns() { return static_cast<int>(std::ceil(kWidth)) + 1; }
    static int rows() { return static_cast<int>(std::ceil(kHeight)) + 1; }
    // A cell is a set of Mark bits. OffAll counts a cell with any bit as taken, while OffDrawings
    // looks at the Drawing bit alone, so a cell reached by nothing but a baseline is free under
    // that rule.
    bool holds(int c, int r, Keep keep) const {
        const int bits = cells_[static_cast<std::size_t>(r * columns() + c)];
        return keep == Keep::OffAll ? bits != 0 : (bits & static_cast<int>(Mark::Drawing)) != 0;
    }

  private:
    void mark(Drawn d) {
        // One NaN or infinite coordinate makes the whole sum non-finite, so a single test covers
        // all four. Such a value must not reach the cast to int in box().
        if (!std::isfinite(d.x1 + d.y1 + d.x2 + d.y2)) {
            return;
        }
        const RectMm near{-kClearance, -kClearance, kWidth + 2 * kClearance,
                          kHeight + 2 * kClearance};
        // The rectangle is the sheet grown by the clearance, since a line just outside can still
        // reach cells inside. Segments that miss it have to stop here: box() clamps to the grid,
        // so a piece at x = -10 would otherwise be pulled onto column 0 and mark it.
        if (!clipSegment(near, d.x1, d.y1, d.x2, d.y2)) {
            return;
        }
        const double dx = d.x2 - d.x1;
        const double dy = d.y2 - d.y1;
        // Rounding up keeps each piece at one cell's length or less: a length of 2.5 gives 3
        // pieces of about 0.83. The lower bound of 1 lets a segment of zero length still mark the
        // box around its point.
        const int pieces = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy))));
        for (int i = 0; i < pieces; ++i) {
            const double a = static_cast<double>(i) / pieces;
            const double b = static_cast<double>(i + 1) / pieces;
            const double xa = d.x1 + a * dx, ya = d.y1 + a * dy;
            const double xb = d.x1 + b * dx, yb = d.y1 + b * dy;
            // The segment may run in either direction, so min and max sort the ends before the
            // clearance is added outwards.
            box(std::min(xa, xb) - kClearance, std::min(ya, yb) - kClearance,
                std::max(xa, xb) + kClearance, std::max(ya, yb) + kClearance, d.mark);
        }
    }
    void box(double left, double top, double right, double bottom, Mark m) {
        // Maps a coordinate to a cell index, held within the grid. A box from 118.9 to 122.3
        // covers columns 118 to 121, because 122 is clamped to the last index.
        const auto cell = [](double v, int n) {
            return std::clamp(static_cast<int>(std::floor(v)), 0, n - 1);
        };
        for (int r = cell(top, rows()); r <= cell(bottom, rows()); ++r) {
            for (int c = cell(left, columns()); c <= cell(right, columns()); ++c) {
                // The bits are or-ed in, so a cell reached by a drawing and a baseline keeps both
                // marks, whatever the order of the segments.
                cells_[static_cast<std::size_t>(r * columns() + c)] |= static_cast<int>(m);
            }
        }
    }
    std::vector<int> cells_;
};

// Sampled curves as fine as an edge zone's, long lines in and off the sheet, baselines.
std::vector<Drawn> randomDrawing(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<Drawn> out;
    for (int k = 0; k < 4; ++k) {
        double x = u(rng) * kWidth * 1.2 - 10;
        double y = u(rng) * kHeight * 1.2 - 10;
        double heading = u(rng) * 6.3;
        // Even curves take steps of 0.01, so 1500 of them make a path 15 long with many segments
        // in the same cell. Odd curves draw one step length of up to 2 and keep it throughout, so
        // their segments may need splitting.
        const double step = k % 2 == 0 ? 0.01 : 2.0 * u(rng);
        for (int i = 0; i < 1500; ++i) {
            heading += (u(rng) - 0.5) * 0.3;
            const double nx = x + step * std::cos(heading);
            const double ny = y + step * std::sin(heading);
            out.push_back({x, y, nx, ny, Mark::Drawing});
            x = nx;
            y = ny;
        }
    }
    for (int k = 0; k < 3; ++k) {
        out.push_back({u(rng) * kWidth * 1.4 - 20, u(rng) * kHeight * 1.4 - 20,
                       u(rng) * kWidth * 1.4 - 20, u(rng) * kHeight * 1.4 - 20, Mark::Drawing});
        const double y = u(rng) * kHeight;
        out.push_back({0.0, y, kWidth * (0.8 + 0.2 * u(rng)), y, Mark::Baseline});
    }
    // A segment with a NaN end must leave no mark in either grid.
    out.push_back({std::numeric_limits<double>::quiet_NaN(), 1.0, 2.0, 3.0, Mark::Drawing});
    return out;
}

OccupancyGrid gridOf(const std::vector<Drawn>& drawn, double edge) {
    OccupancyGrid grid(kWidth, kHeight, edge);
    for (const Drawn& d : drawn) {
        grid.markSegment(d.x1, d.y1, d.x2, d.y2, kClearance, d.mark);
    }
    return grid;
}

TEST(OccupancyGrid, MarksTheCellsOfEveryPieceBoxAndNoOthers) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<Drawn> drawn = randomDrawing(seed);
        const OccupancyGrid grid = gridOf(drawn, 0.0);
        const PlainGrid plain(drawn);
        for (const Keep keep : {Keep::OffAll, Keep::OffDrawings}) {
            for (int r = 0; r < static_cast<int>(kHeight); ++r) {
                for (int c = 0; c < static_cast<int>(kWidth); ++c) {
                    // The probe stays between a quarter and three quarters of one cell, so its
                    // answer depends on that cell and not on its neighbours.
                    const Area cell{c + 0.25, r + 0.25, c + 0.75, r + 0.75};
                    ASSERT_EQ(grid.isFree(cell, keep), !plain.holds(c, r, keep)) << c << "," << r;
                }
            }
        }
    }
}

// Every step tried in turn, as the search did before it learned to skip.
bool everyStep(const OccupancyGrid& grid, double w, double h, Keep keep, const Area& keepOff,
               double& x, double& y) {
    // Rows are tried from the top and each row from the left, which defines what "first" means.
    // Steps of 0.5 are exact in binary, so the positions can be compared for equality later.
    for (double top = 0.0; top + h <= grid.height(); top += 0.5) {
        for (double left = 0.0; left + w <= grid.width(); left += 0.5) {
            const Area a{left, top, left + w, top + h};
            if (!keepOff.overlaps(a) && grid.isFree(a, keep)) {
                x = left;
                y = top;
                return true;
            }
        }
    }
    return false;
}

TEST(OccupancyGrid, FirstPlaceSkipsOnlyPlacesThatAreTaken) {
    const Area keepOff{30.0, 10.0, 70.5, 22.0};
    const Area nowhere{};
    int placed = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const OccupancyGrid grid = gridOf(randomDrawing(seed), 1.0);
        for (const Keep keep : {Keep::OffAll, Keep::OffDrawings}) {
            // The 9.7 by 104.1 size is taller than the 80.5 sheet, so it covers the search that
            // must fail.
            for (const auto& [w, h] : {std::pair{101.6, 10.9}, {9.7, 104.1}, {3.0, 3.0}}) {
                for (const Area& off : {nowhere, keepOff}) {
                    SCOPED_TRACE(std::to_string(seed) + ": " + std::to_string(w));
                    // All four start at -1, so when no place exists the comparisons below also
                    // check that firstPlace leaves its outputs alone.
                    double ex = -1, ey = -1, fx = -1, fy = -1;
                    const bool expected = everyStep(grid, w, h, keep, off, ex, ey);
                    // Gives the search the left edge to go on from when an area is taken. The
                    // keep-off area is asked first and sends the search to its right side, 70.5
                    // for keepOff; otherwise the grid answers from its marks.
                    const auto next = [&](const Area& a) {
                        return off.overlaps(a) ? off.right : grid.nextFreeLeft(a, keep);
                    };
                    ASSERT_EQ(firstPlace(grid, w, h, 0.5, next, fx, fy), expected);
                    EXPECT_EQ(fx, ex);
                    EXPECT_EQ(fy, ey);
                    placed += expected ? 1 : 0;
                }
            }
        }
    }
    // There are 12 x 2 x 3 x 2 = 144 searches, and the 48 with the tall size cannot succeed. The
    // bound makes sure that the comparison is not passed mainly by searches that find nothing.
    EXPECT_GT(placed, 40);  // most searches find a place, some do not
}

}  // namespace
}  // namespace quorvel
