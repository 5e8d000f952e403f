// The normal from central differences, and the offset surface by fixed-point steps.
#include "graduation/normal_offset.h"

#include <cmath>

namespace quorvel {
namespace {

// The difference step: small beside any curvature of a plate, large beside the sampling of a
// station's shape (about 0.05 mm on a violin), so the normal does not follow that sampling.
constexpr double kSlopeStep = 0.1;
// A hundredth of a micrometre, reached in a few steps on any plate.
constexpr double kLanded = 1e-5;
constexpr int kMostSteps = 200;

}  // namespace

OffsetPoint offsetInward(const SurfaceFunction& height, const SurfaceFunction& thickness, double x,
                         double y) {
    const double h = kSlopeStep;
    const double zx = (height(x + h, y) - height(x - h, y)) / (2 * h);
    const double zy = (height(x, y + h) - height(x, y - h)) / (2 * h);
    const double norm = std::sqrt(1.0 + zx * zx + zy * zy);
    const double t = thickness(x, y);
    // The upward unit normal is (-zx, -zy, 1) / norm; inward is against it.
    return {x + t * zx / norm, y + t * zy / norm, height(x, y) - t / norm, t};
}

std::optional<OffsetPoint> offsetSurfaceAbove(const SurfaceFunction& height,
                                              const SurfaceFunction& thickness, double x,
                                              double y) {
    double ox = x;
    double oy = y;
    for (int step = 0; step < kMostSteps; ++step) {
        const OffsetPoint p = offsetInward(height, thickness, ox, oy);
        const double ex = x - p.x;
        const double ey = y - p.y;
        if (!std::isfinite(ex) || !std::isfinite(ey)) {
            return std::nullopt;
        }
        if (std::abs(ex) < kLanded && std::abs(ey) < kLanded) {
            return p;
        }
        ox += ex;
        oy += ey;
    }
    return std::nullopt;
}

}  // namespace quorvel
