// Sampling the plate on a grid.
#include "plate/height_grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quorvel {

// Samples the plate into a grid one x at a time, then writes the inside nodes out as CSV lines.
// Each x needs its section and rim only once, and they serve every node across the plate. The step
// is clamped first, so callers must read the spacing from the grid and not from what they asked
// for.
HeightGrid sampleHeights(const PlateSurface& plate, double step) {
    HeightGrid g;
    g.step = std::clamp(step, kMinGridStep, kMaxGridStep);
    const double half = plate.outline().widest();
    // Whole steps from the centre line, so y = 0 is a node and the grid is symmetric.
    const int sideNodes = static_cast<int>(std::ceil(half / g.step)) + 1;
    g.x0 = plate.xMin();
    g.y0 = -g.step * sideNodes;
    g.nx = static_cast<int>(std::ceil((plate.xMax() - plate.xMin()) / g.step)) + 1;
    // With a half width of 100 and a step of 1, sideNodes is 101, so y runs from -101 to 101 in
    // 203 nodes.
    g.ny = 2 * sideNodes + 1;
    g.z.assign(static_cast<std::size_t>(g.nx) * static_cast<std::size_t>(g.ny), 0.0);
    g.inside.assign(g.z.size(), 0);
    for (int i = 0; i < g.nx; ++i) {
        // Rounding the length up can put the last x past the plate's end; its heights are then
        // taken at the end itself.
        const double x = std::min(g.x(i), plate.xMax());
        const PlateSurface::Section section = plate.sectionAt(x);
        const double rimY = plate.outline().halfWidth(x);
        const double rim = plate.height(section, rimY);
        for (int j = 0; j < g.ny; ++j) {
            const double y = g.y(j);
            // Where the width shrinks to nothing, even the node on the centre line counts as
            // outside.
            const bool in = std::abs(y) <= rimY && rimY > 0.0;
            g.inside[g.index(i, j)] = in ? 1 : 0;
            g.z[g.index(i, j)] = in ? plate.height(section, y) : rim;
        }
    }
    return g;
}

namespace {

// One node's line, numbers by std::to_chars (no locale, no format string to parse).
std::size_t csvLine(char* out, std::size_t size, double x, double y, double z) {
    char* p = out;
    char* const end = out + size;
    p = std::to_chars(p, end, x, std::chars_format::fixed, 3).ptr;
    *p++ = ',';
    p = std::to_chars(p, end, y, std::chars_format::fixed, 3).ptr;
    *p++ = ',';
    p = std::to_chars(p, end, z, std::chars_format::fixed, 4).ptr;
    *p++ = '\n';
    return static_cast<std::size_t>(p - out);
}

constexpr const char* kCsvHeader = "x_mm,y_mm,z_mm\n";
constexpr std::size_t kLineRoom = 96;

template <typename Emit>
void eachCsvLine(const HeightGrid& grid, Emit&& emit) {
    char line[kLineRoom];
    for (int i = 0; i < grid.nx; ++i) {
        for (int j = 0; j < grid.ny; ++j) {
            if (grid.inside[grid.index(i, j)]) {
                // The byte held back leaves room for the newline when the last number fills the
                // rest.
                emit(line, csvLine(line, sizeof line - 1, grid.x(i), grid.y(j),
                                   grid.z[grid.index(i, j)]));
            }
        }
    }
}

}  // namespace

bool writeHeightGridCsv(std::FILE* file, const HeightGrid& grid) {
    bool ok = std::fputs(kCsvHeader, file) >= 0;
    eachCsvLine(grid, [&](const char* line, std::size_t n) {
        // After one failed write nothing more is written, though the loop runs to its end.
        ok = ok && std::fwrite(line, 1, n, file) == n;
    });
    return ok;
}

}  // namespace quorvel
