// A station's designed cross arch as a height over the plate's width, for comparing it with
// measured points and fitting it to them. Heights stand on the base the feet are at the edge
// thickness above, as the printed template is laid on the plate; y runs across from the centre
// line.
#pragma once

#include <vector>

#include "document/arching_document.h"
#include "document/measured_points.h"

namespace quorvel {

struct StationArch {
    double archHeight = 0.0;  // H: the crown above the base
    double archWidth = 0.0;   // W: foot to foot
    double edgeLength = 0.0;
    double edgeHeight = 0.0;
    double edgeThickness = 0.0;
    double shapeFactor = 0.0;

    // The values a row's texts hold, read as the drawings read them.
    static StationArch fromRow(const CrossArchRow& row);

    // Half the width from rim to rim: the farthest a point may stand from the centre line.
    double halfSpan() const { return archWidth / 2.0 + edgeLength; }
    // The designed height at y; beyond the rim the edge zone's parabola goes on.
    double heightAt(double y) const;
};

struct Deviation {
    double largest = 0.0;  // the largest vertical distance, mm
    double rms = 0.0;      // root mean square of the vertical distances, mm
};

Deviation deviationOf(const StationArch& arch, const std::vector<MeasuredPoint>& points);

}  // namespace quorvel
