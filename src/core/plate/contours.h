// Contour lines of the plate's heights, one set per level: every place inside the outline where
// the surface crosses a level, traced on the mesh that ends on the outline. A line that meets
// the outline ends on it; the others close.
#pragma once

#include <utility>
#include <vector>

#include "plate/plate_mesh.h"
#include "plate/plate_surface.h"

namespace quorvel {

struct ContourLine {
    double level = 0.0;
    std::vector<std::pair<double, double>> points;  // (x, y)
    bool closed = true;                             // the last point joins the first
};

// The levels interval, 2 interval, ... that the surface inside the outline crosses, traced on
// a grid of `step`. Lines of one level never cross, nor do lines of different levels; an open
// line's two ends lie on the outline.
std::vector<ContourLine> traceContours(const PlateSurface& plate, double step, double interval);
// The same for another field over the plate, inside `region`.
std::vector<ContourLine> traceContours(const HeightField& field, const PlateOutline& region,
                                       double step, double interval);

}  // namespace quorvel
