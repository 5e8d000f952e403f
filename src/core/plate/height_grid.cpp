// Sampling the plate on a grid.
#include "plate/height_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quorvel {

HeightGrid sampleHeights(const PlateSurface& plate, double step) {
    HeightGrid g;
    g.step = std::clamp(step, kMinGridStep, kMaxGridStep);
    const double half = plate.outline().widest();
    // Whole steps from the centre line, so y = 0 is a node and the grid is symmetric.
    const int sideNodes = static_cast<int>(std::ceil(half / g.step)) + 1;
    g.x0 = plate.xMin();
    g.y0 = -g.step * sideNodes;
    g.nx = static_cast<int>(std::ceil((plate.xMax() - plate.xMin()) / g.step)) + 1;
    g.ny = 2 * sideNodes + 1;
    g.z.assign(static_cast<std::size_t>(g.nx) * static_cast<std::size_t>(g.ny), 0.0);
    g.inside.assign(g.z.size(), 0);
    for (int i = 0; i < g.nx; ++i) {
        const double x = std::min(g.x(i), plate.xMax());
        const PlateSurface::Section section = plate.sectionAt(x);
        const double rimY = plate.outline().halfWidth(x);
        const double rim = plate.height(section, rimY);
        for (int j = 0; j < g.ny; ++j) {
            const double y = g.y(j);
            const bool in = std::abs(y) <= rimY && rimY > 0.0;
            g.inside[g.index(i, j)] = in ? 1 : 0;
            g.z[g.index(i, j)] = in ? plate.height(section, y) : rim;
        }
    }
    return g;
}

std::string heightGridCsv(const HeightGrid& grid) {
    std::string text = "x_mm,y_mm,z_mm\n";
    text.reserve(grid.z.size() * 24);
    char line[96];
    for (int i = 0; i < grid.nx; ++i) {
        for (int j = 0; j < grid.ny; ++j) {
            if (!grid.inside[grid.index(i, j)]) {
                continue;
            }
            std::snprintf(line, sizeof line, "%.3f,%.3f,%.4f\n", grid.x(i), grid.y(j),
                          grid.z[grid.index(i, j)]);
            text += line;
        }
    }
    return text;
}

}  // namespace quorvel
