// The designed cross arch as a height over y, with the arch's own curve and edge zones.
#include "crossarch/station_arch.h"

#include <algorithm>
#include <cmath>

#include "document/parse_number.h"

namespace quorvel {
namespace {

double valueOf(const CrossArchRow& row, Column c) {
    return parseNumber(row.text(c));
}

// The curve parameter whose x from the left foot is x, for 0 <= x <= W / 2, found on the left
// half where x runs from 0 to W / 2: Newton steps kept inside a shrinking bracket. Each step at
// worst halves the bracket, so 60 steps take half a turn below double precision; 1e-10 mm is far
// finer than any printed or cut line, so a step that close ends the search.
double thetaAt(const StationArch& a, double r, double x) {
    double low = 0.0;
    double high = kArchHalfTurn;
    double theta = kArchHalfTurn * x / (a.archWidth / 2.0);
    for (int i = 0; i < 60; ++i) {
        const double f = a.archWidth * theta / kArchTurn - a.shapeFactor * r * std::sin(theta) - x;
        if (std::abs(f) < 1e-10) {
            break;
        }
        (f > 0.0 ? high : low) = theta;
        const double slope = a.archWidth / kArchTurn - a.shapeFactor * r * std::cos(theta);
        const double next = slope > 0.0 ? theta - f / slope : -1.0;
        theta = next > low && next < high ? next : (low + high) / 2.0;
    }
    return theta;
}

}  // namespace

StationArch StationArch::fromRow(const CrossArchRow& row) {
    StationArch a;
    a.archHeight = valueOf(row, Column::ArchHeight);
    a.archWidth = valueOf(row, Column::ArchWidth);
    a.edgeLength = valueOf(row, Column::EdgeLength);
    a.edgeHeight = valueOf(row, Column::EdgeHeight);
    a.edgeThickness = valueOf(row, Column::EdgeThickness);
    a.shapeFactor = valueOf(row, Column::ShapeFactor);
    if (static_cast<float>(a.edgeLength) == 0.0f) {
        a.edgeLength = 0.001;
    }
    return a;
}

double StationArch::heightAt(double y) const {
    const double half = archWidth / 2.0;
    const double fromCentre = std::abs(y);  // the arch is symmetric about the centre line
    if (fromCentre >= half) {
        const double u = (fromCentre - half) / edgeLength;
        return edgeThickness + edgeHeight * u * u;
    }
    const double r = archRadius();
    const double theta = thetaAt(*this, r, half - fromCentre);
    return edgeThickness + r * (1.0 - std::cos(theta));
}

Deviation deviationOf(const StationArch& arch, const std::vector<MeasuredPoint>& points) {
    Deviation d;
    if (points.empty()) {
        return d;
    }
    double sum = 0.0;
    for (const auto& p : points) {
        const double off = std::abs(p.height - arch.heightAt(p.y));
        d.largest = std::max(d.largest, off);
        sum += off * off;
    }
    d.rms = std::sqrt(sum / static_cast<double>(points.size()));
    return d;
}

}  // namespace quorvel
