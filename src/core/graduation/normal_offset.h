// Moving a surface z = h(x, y) inward along its normal by a thickness t(x, y): the inside of a
// plate hollowed to that thickness. Subtracting the thickness straight down would thin every
// sloping wall (by t (1 - cos a) at a slope a).
#pragma once

#include <functional>
#include <optional>

namespace quorvel {

using SurfaceFunction = std::function<double(double x, double y)>;

struct OffsetPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double thickness = 0.0;  // the thickness it was moved by
};

// The outside point over (x, y) moved down along its normal by t(x, y).
OffsetPoint offsetInward(const SurfaceFunction& height, const SurfaceFunction& thickness, double x,
                         double y);

// The moved surface over (x, y): the outside point whose offset lands there, found by fixed-point
// steps (which converge while the thickness is smaller than the surface's radius of curvature).
// Nothing when they do not converge.
std::optional<OffsetPoint> offsetSurfaceAbove(const SurfaceFunction& height,
                                              const SurfaceFunction& thickness, double x, double y);

}  // namespace quorvel
