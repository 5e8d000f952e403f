// The hollowed plate: its outside, the inside moved in along the normal by the thickness, the
// flat band where it sits on the ribs, and its volume and weight.
#pragma once

#include <functional>

#include "graduation/normal_offset.h"
#include "graduation/thickness_field.h"

namespace quorvel {

// A plate as the inside and the weight need it: any surface over any outline that is a
// half-width along x (the tests give it spheres and cylinders with exact answers).
struct PlateShape {
    SurfaceFunction outside;
    SurfaceFunction thickness;
    SurfaceFunction inset;  // how far inside the outline, square to it
    std::function<double(double x)> halfWidth;
    double xMin = 0.0;
    double xMax = 0.0;
    double ribBand = 0.0;  // flat inside within this inset
};

// The design's plate with its graduation; the field must outlive it.
PlateShape graduatedPlate(const ThicknessField& field);

struct InsideSample {
    double outside = 0.0;
    double inside = 0.0;     // the rib plane, 0, where the plate sits on the ribs
    double thickness = 0.0;  // along the normal; straight down on the rib plane
    bool onRibPlane = false;
};
InsideSample insideAt(const PlateShape& plate, double x, double y);

// Where, across at x (y >= 0), the rib band begins; the half-width when it has no band.
double ribBandEdge(const PlateShape& plate, double x);

// Cubic millimetres, integrated across each section in two pieces (inside the rib band and
// on it) so the step at the band's edge costs no accuracy.
double plateVolume(const PlateShape& plate, double step = 0.5);

// Grams of a volume in cubic millimetres at a density in g/cm3.
inline double plateWeight(double cubicMillimetres, double density) {
    return cubicMillimetres / 1000.0 * density;
}

}  // namespace quorvel
