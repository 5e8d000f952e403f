// The plate's heights sampled on a square grid, for contours, the CSV height table and the
// solid. Nodes outside the outline carry the height of the rim beside them, so the field runs
// on smoothly and no contour follows the outline itself.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "plate/plate_surface.h"

namespace quorvel {

// A grid step finer than this would ask for hundreds of millions of points.
inline constexpr double kMinGridStep = 0.1;
inline constexpr double kMaxGridStep = 50.0;

struct HeightGrid {
    double x0 = 0.0;  // the first node's x and y
    double y0 = 0.0;
    double step = 1.0;
    int nx = 0;
    int ny = 0;
    std::vector<double> z;     // nx * ny, x fastest
    std::vector<char> inside;  // the node lies inside the outline

    std::size_t index(int i, int j) const {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(nx) +
               static_cast<std::size_t>(i);
    }
    double x(int i) const { return x0 + step * i; }
    double y(int j) const { return y0 + step * j; }
};

HeightGrid sampleHeights(const PlateSurface& plate, double step);

// "x_mm,y_mm,z_mm" and one inside node a line, written to the file as it is made; false when
// the file did not take it all.
bool writeHeightGridCsv(std::FILE* file, const HeightGrid& grid);

}  // namespace quorvel
