// The distance to the outline, against a fine polyline of its half-width.
#include "graduation/outline_distance.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// The polyline's steps along the plate: at the ends, where the outline turns across, a chord
// stays within a few hundredths of a millimetre of the curve.
constexpr double kSideStep = 0.25;
// Sixteen segments of at most 0.25 mm along x make a block no more than 4 mm long.
constexpr std::size_t kBlockSegments = 16;

// Finds the nearest point by projecting onto the line and clamping t to the segment. From (0, 0)
// to (4, 0), the point (5, 3) has t = 1.25, clamped to 1, so the distance is hypot(1, 3), about
// 3.16. A segment of no length counts as its first point.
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

// Only the outline's address is kept, and inset() asks it again, so the outline must outlive this
// object.
OutlineDistance::OutlineDistance(const PlateOutline& outline) : outline_(&outline) {
    const double length = outline.xMax() - outline.xMin();
    const int count = std::max(2, static_cast<int>(std::ceil(length / kSideStep)));
    side_.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const double x = outline.xMin() + length * i / count;
        side_.emplace_back(x, outline.halfWidth(x));
    }
    for (std::size_t first = 0; first + 1 < side_.size(); first += kBlockSegments) {
        // A block's last point is the next one's first, so no segment is lost between them: 40
        // segments give blocks starting at 0, 16 and 32.
        const std::size_t last = std::min(first + kBlockSegments, side_.size() - 1);
        Block b{first, side_[first].second, side_[first].second};
        for (std::size_t i = first; i <= last; ++i) {
            b.yMin = std::min(b.yMin, side_[i].second);
            b.yMax = std::max(b.yMax, side_[i].second);
        }
        blocks_.push_back(b);
    }
}

double OutlineDistance::inset(double x, double y, double cap) const {
    const double ay = std::abs(y);
    double best = cap;
    for (const Block& b : blocks_) {
        const std::size_t last = std::min(b.first + kBlockSegments, side_.size() - 1);
        // The gap to the block's box, 0 along an axis where the point lies within it, is never
        // more than the distance to a segment inside.
        const double dx = std::max({side_[b.first].first - x, x - side_[last].first, 0.0});
        const double dy = std::max({b.yMin - ay, ay - b.yMax, 0.0});
        if (dx * dx + dy * dy >= best * best) {
            continue;
        }
        for (std::size_t i = b.first; i < last; ++i) {
            best = std::min(best, segmentDistance(side_[i], side_[i + 1], x, ay));
        }
    }
    // The cap holds outside too, where the result is no lower than -cap.
    return outline_->contains(x, ay) ? best : -best;
}

}  // namespace quorvel
