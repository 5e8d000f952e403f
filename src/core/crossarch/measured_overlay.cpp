// Measured points over the cross arches.
#include "crossarch/measured_overlay.h"

#include <cmath>
#include <cstdio>

#include "crossarch/station_arch.h"

namespace quorvel {
namespace {

struct SurfacePoint {
    double x;
    double y;
};

// Maps plate coordinates to the surface, where y shrinks as height grows. Arch and edge zones have
// separate scales, so each edge zone is measured from its own foot. For the pieces to join at the
// right foot, rightFootX must equal leftFootX plus archScale times the width.
SurfacePoint placed(const OverlayFrame& f, const StationArch& arch, const MeasuredPoint& p) {
    double y = p.y;
    if (f.side == OverlayFrame::Side::LeftHalf) {
        y = -std::abs(y);
    } else if (f.side == OverlayFrame::Side::RightHalf) {
        y = std::abs(y);
    }
    const double half = arch.archWidth / 2.0;
    const double rise = p.height - arch.edgeThickness;  // the feet stand at the edge thickness
    // With width 200, left foot at 50 and edge scale 0.5, a point at y = -110 lies 10 outside the
    // foot and lands at x = 45.
    if (y < -half) {
        return {f.leftFootX + f.edgeScale * (y + half), f.baseline - f.edgeScale * rise};
    }
    if (y > half) {
        return {f.rightFootX + f.edgeScale * (y - half), f.baseline - f.edgeScale * rise};
    }
    return {f.leftFootX + f.archScale * (y + half), f.baseline - f.archScale * rise};
}

// Only the first dot is swapped, so 0.4118 with a comma separator becomes "0,412".
std::string millimetres(double value, const std::string& separator) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string s = text;
    if (const auto dot = s.find('.'); dot != std::string::npos) {
        s.replace(dot, 1, separator);
    }
    return s;
}

}  // namespace

void drawMeasuredPoints(DrawingSurface& s, const ArchingDocument& doc, const CrossArchRow& row,
                        const OverlayFrame& frame) {
    const auto points = doc.measuredArches().pointsOf(row.rowId);
    if (points.empty()) {
        return;
    }
    // Read before any line is drawn and put back after the last, so the caller can go on printing
    // from its own position.
    const double penX = s.currentX();
    const double penY = s.currentY();
    const StationArch arch = StationArch::fromRow(row);
    constexpr double a = kMeasuredCrossHalf;
    for (const auto& p : points) {
        const SurfacePoint at = placed(frame, arch, p);
        // The arms are in surface millimetres, so the cross keeps its size at any frame scale.
        s.line(at.x - a, at.y - a, at.x + a, at.y + a);
        s.line(at.x - a, at.y + a, at.x + a, at.y - a);
    }
    s.setCurrentX(penX);
    s.setCurrentY(penY);
}

std::optional<std::string> measuredDeviationLine(const ArchingDocument& doc,
                                                 const CrossArchRow& row) {
    const auto points = doc.measuredArches().pointsOf(row.rowId);
    // Needed because deviationOf returns zeros for an empty list, which would read as a perfect
    // match.
    if (points.empty()) {
        return std::nullopt;
    }
    const Deviation d = deviationOf(StationArch::fromRow(row), points);
    const std::string& sep = doc.decimalSeparator();
    return "Measured: largest " + millimetres(d.largest, sep) + " mm, rms " +
           millimetres(d.rms, sep) + " mm";
}

}  // namespace quorvel
