// A station's designed cross arch: the six values of its row, read once. The printer, the
// screen and the cut templates sample it at single precision (CrossArchProfile); the fit and the
// plate map read it here as a height over the plate's width. Heights stand on the base the feet
// are at the edge thickness above, as the printed template is laid on the plate; y runs across
// from the centre line.
#pragma once

#include <vector>

#include "document/arching_document.h"
#include "document/measured_points.h"

namespace quorvel {

// The arch's own constant for a full turn of its curve parameter: x(turn) = W.
inline constexpr double kArchTurn = 6.2832;
inline constexpr double kArchHalfTurn = kArchTurn / 2.0;

struct StationArch {
    double archHeight = 0.0;  // H: the crown above the base
    double archWidth = 0.0;   // W: foot to foot
    double edgeLength = 0.0;
    double edgeHeight = 0.0;
    double edgeThickness = 0.0;
    double shapeFactor = 0.0;

    // The values a row's texts hold. An edge length of 0 would divide by zero in the edge zone,
    // so it is taken as 0.001 mm (one sample wide); so is one too small for single precision,
    // which the printer would read as 0.
    static StationArch fromRow(const CrossArchRow& row);

    // Half the rise of the arch above its feet: the radius of its rolling curve.
    double archRadius() const { return (archHeight - edgeThickness) / 2.0; }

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
