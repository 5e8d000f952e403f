// The distance to the outline, against a fine polyline of its half-width.
#include "graduation/outline_distance.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// The polyline's steps along the plate: at the ends, where the outline turns across, a chord
// stays within a few hundredths of a millimetre of the curve.
constexpr double kSideStep = 0.25;

double segmentDistance(std::pair<double, double> a, std::pair<double, double> b, double x,
                       double y) {
    const double dx = b.first - a.first;
    const double dy = b.second - a.second;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((x - a.first) * dx + (y - a.second) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a.first + t * dx), y - (a.second + t * dy));
}

}  // namespace

OutlineDistance::OutlineDistance(const PlateOutline& outline) : outline_(&outline) {
    const double length = outline.xMax() - outline.xMin();
    const int count = std::max(2, static_cast<int>(std::ceil(length / kSideStep)));
    side_.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const double x = outline.xMin() + length * i / count;
        side_.emplace_back(x, outline.halfWidth(x));
    }
}

double OutlineDistance::inset(double x, double y, double cap) const {
    const double ay = std::abs(y);
    const bool inside = outline_->contains(x, ay);
    double best = cap;
    // Walk out from x both ways; a segment further along than the best distance is too far.
    const auto start = std::lower_bound(side_.begin(), side_.end(), x,
                                        [](const auto& p, double v) { return p.first < v; });
    const auto first = side_.begin();
    for (auto it = start; it != side_.end() && it + 1 != side_.end(); ++it) {
        if (it->first - x > best) {
            break;
        }
        best = std::min(best, segmentDistance(*it, *(it + 1), x, ay));
    }
    for (auto it = start; it != first; --it) {
        if (x - it->first > best) {
            break;
        }
        best = std::min(best, segmentDistance(*(it - 1), *it, x, ay));
    }
    return inside ? best : -best;
}

}  // namespace quorvel
