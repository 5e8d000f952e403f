// Offsetting in Clipper's integer coordinates: nanometres, far finer than any machine and far
// inside its 64-bit range for a 3 m template.
#include "kerf/kerf_offset.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "export/cut_card.h"

namespace quorvel {
namespace {

constexpr double kUnitsPerMm = 1e6;
// The round corners' chords stay within this of the true arc.
constexpr double kArcToleranceMm = 0.0002;

ClipperLib::Path toPath(const std::vector<CutPoint>& points) {
    ClipperLib::Path path;
    path.reserve(points.size());
    for (const CutPoint& p : points) {
        path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * kUnitsPerMm)),
                          static_cast<ClipperLib::cInt>(std::llround(p.y * kUnitsPerMm)));
    }
    return path;
}

std::vector<CutPoint> toPoints(const ClipperLib::Path& path) {
    std::vector<CutPoint> points;
    points.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path) {
        appendPoint(points, {static_cast<double>(p.X) / kUnitsPerMm,
                             static_cast<double>(p.Y) / kUnitsPerMm});
    }
    return points;
}

double squaredDistance(CutPoint a, CutPoint b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// The offset outline, starting beside where the outline started and running the same way
// round, so a reader sees the same card.
std::vector<CutPoint> offsetOutline(const std::vector<CutPoint>& outline, double kerf) {
    ClipperLib::ClipperOffset offset(2.0, kArcToleranceMm * kUnitsPerMm);
    const ClipperLib::Path path = toPath(outline);
    offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths result;
    offset.Execute(result, kerf / 2.0 * kUnitsPerMm);
    if (result.empty()) {
        return outline;
    }
    // A looped arch gives the loop as a path of its own: the card is the largest.
    const auto largest =
        std::max_element(result.begin(), result.end(), [](const auto& a, const auto& b) {
            return std::fabs(ClipperLib::Area(a)) < std::fabs(ClipperLib::Area(b));
        });
    if (ClipperLib::Orientation(*largest) != ClipperLib::Orientation(path)) {
        ClipperLib::ReversePath(*largest);
    }
    std::vector<CutPoint> points = toPoints(*largest);
    const auto start = std::min_element(points.begin(), points.end(), [&](CutPoint a, CutPoint b) {
        return squaredDistance(a, outline.front()) < squaredDistance(b, outline.front());
    });
    std::rotate(points.begin(), start, points.end());
    return points;
}

}  // namespace

CutDrawing withKerf(const CutDrawing& drawing, double kerf) {
    CutDrawing out = drawing;
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    for (CutTemplate& t : out.templates) {
        t.outline = offsetOutline(t.outline, kerf);
        for (CutCircle& c : t.holes) {
            c.radius = std::max(0.0, c.radius - kerf / 2.0);
        }
        for (const CutPoint& p : t.outline) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    }
    if (out.templates.empty()) {
        return out;
    }
    for (CutTemplate& t : out.templates) {
        translateTemplate(t, -minX, -minY);
    }
    out.width = maxX - minX;
    out.height = maxY - minY;
    return out;
}

}  // namespace quorvel
