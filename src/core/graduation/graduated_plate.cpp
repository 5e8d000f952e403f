// The inside surface and the plate's volume.
#include "graduation/graduated_plate.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// Simpson's rule over [a, b] with an even number of pieces no longer than `step`.
template <typename F>
double simpson(F f, double a, double b, double step) {
    // An empty or reversed interval adds nothing, as when the rib band has no width in a section.
    if (!(b > a)) {
        return 0.0;
    }
    // Rounded up to an even count, at least 2: a length of 4.2 at step 1 needs 5 pieces, so it
    // takes 6 of 0.7.
    int n = std::max(2, static_cast<int>(std::ceil((b - a) / step)));
    n += n % 2;
    const double h = (b - a) / n;
    double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) {
        sum += f(a + h * i) * (i % 2 == 1 ? 4.0 : 2.0);
    }
    return sum * h / 3.0;
}

}  // namespace

PlateShape graduatedPlate(const ThicknessField& field) {
    // The shape's functions keep this pointer, so the field must outlive the shape and every copy
    // of it.
    const ThicknessField* f = &field;
    PlateShape shape;
    shape.outside = [f](double x, double y) { return f->plate().height(x, y); };
    shape.thickness = [f](double x, double y) { return f->at(x, y); };
    shape.inset = [f](double x, double y) { return f->inset(x, y); };
    shape.halfWidth = [f](double x) { return f->plate().outline().halfWidth(x); };
    shape.xMin = field.plate().xMin();
    shape.xMax = field.plate().xMax();
    shape.ribBand = field.graduation().ribBand;
    return shape;
}

InsideSample insideAt(const PlateShape& plate, double x, double y) {
    InsideSample s;
    s.outside = plate.outside(x, y);
    // On the rib band nothing is hollowed: the wood fills the whole height down to the rib plane.
    if (plate.ribBand > 0.0 && plate.inset(x, y) < plate.ribBand) {
        s.thickness = s.outside;
        s.onRibPlane = true;
        return s;
    }
    const auto inside = offsetSurfaceAbove(plate.outside, plate.thickness, x, y);
    if (!inside) {
        // A surface curved tighter than the thickness has no offset here: straight down.
        s.thickness = plate.thickness(x, y);
        s.inside = s.outside - s.thickness;
    } else {
        s.inside = inside->z;
        s.thickness = inside->thickness;
    }
    // The hollow stops at the rib plane, z = 0. With 3 outside and a thickness of 4 taken straight
    // down, the inside would be -1; it becomes 0 and the thickness 3.
    if (s.inside <= 0.0) {
        s.inside = 0.0;
        s.thickness = s.outside;
        s.onRibPlane = true;
    }
    return s;
}

double ribBandEdge(const PlateShape& plate, double x) {
    const double rim = std::max(0.0, plate.halfWidth(x));
    if (!(plate.ribBand > 0.0)) {
        return rim;
    }
    // The band already covers the centre line, so the whole section is solid.
    if (plate.inset(x, 0.0) < plate.ribBand) {
        return 0.0;
    }
    double lo = 0.0;  // in from the band
    double hi = rim;  // on it
    // Halving relies on the inset shrinking from the centre line outward. Forty rounds narrow a
    // half width of 100 to about 1e-10.
    for (int i = 0; i < 40; ++i) {
        const double mid = 0.5 * (lo + hi);
        (plate.inset(x, mid) < plate.ribBand ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}

// Integrates each cross-section over y, then the section areas over x. Each section is split at
// the band's edge because the wood's depth can jump there, and Simpson's rule loses accuracy
// across a jump.
double plateVolume(const PlateShape& plate, double step) {
    const auto section = [&plate, step](double x) {
        const double rim = std::max(0.0, plate.halfWidth(x));
        const double edge = std::min(ribBandEdge(plate, x), rim);
        const auto wall = [&plate, x](double y) {
            const InsideSample s = insideAt(plate, x, y);
            return s.outside - s.inside;
        };
        const auto band = [&plate, x](double y) { return plate.outside(x, y); };
        // Both halves alike: the plate is symmetric about its centre line.
        return 2.0 * (simpson(wall, 0.0, edge, step) + simpson(band, edge, rim, step));
    };
    return simpson(section, plate.xMin, plate.xMax, step);
}

}  // namespace quorvel
