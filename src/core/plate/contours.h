// Contour lines of the plate's heights: closed curves inside the outline, one set per level,
// traced by marching squares on the height grid.
#pragma once

#include <utility>
#include <vector>

#include "plate/height_grid.h"

namespace quorvel {

struct ContourLine {
    double level = 0.0;
    std::vector<std::pair<double, double>> points;  // (x, y), closed: the last joins the first
};

// The levels interval, 2 interval, ... that the inside of the grid reaches; each line closed
// and inside the outline. Lines of one level never cross, nor do lines of different levels.
std::vector<ContourLine> traceContours(const HeightGrid& grid, double interval);

}  // namespace quorvel
