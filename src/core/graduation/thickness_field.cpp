// Placing the zones on the plate and blending their targets.
#include "graduation/thickness_field.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// Works out the thickness at a point from the zones' targets: near the rim by the distance from
// the outline, further in by weighting the zone centres. The constructor places those centres once
// from the plate's stations. For each point at() takes the inset first, then blends from edge to
// fluting and from fluting to inner(), using smoothStep, which is level at both ends so that the
// pieces meet without a crease. The plate is held by pointer and must outlive the field.
double smoothStep(double s) {
    s = std::clamp(s, 0.0, 1.0);
    return s * s * (3.0 - 2.0 * s);
}

// The C-bout is the narrowest station between the two ends; its lower corner the one below it.
std::size_t waistOf(const std::vector<PlateSurface::Station>& stations) {
    // The search starts from the middle station and moves only to a strictly narrower one, so a
    // tie with the middle leaves it there.
    std::size_t waist = stations.size() / 2;
    for (std::size_t i = 1; i + 1 < stations.size(); ++i) {
        if (stations[i].halfSpan < stations[waist].halfSpan) {
            waist = i;
        }
    }
    return waist;
}

std::vector<ZoneCentre> placeZones(const PlateSurface& plate) {
    const auto& st = plate.stations();
    const auto& lower = st.front();
    const auto& upper = st.back();
    const std::size_t waist = waistOf(st);
    const auto& cBout = st[waist];
    // The soundpost stands a little below the bridge, which stands between the lower corner
    // and the C-bout's station, nearer the C-bout.
    const double below = waist > 0 ? st[waist - 1].x : lower.x;
    // With the station below at 180 and the C-bout at 200, the centre lies at 192.
    const double centreX = below + 0.6 * (cBout.x - below);
    return {
        {Zone::Centre, centreX, 0.0},
        {Zone::Bouts, lower.x, 0.5 * lower.halfSpan},
        {Zone::Bouts, upper.x, 0.5 * upper.halfSpan},
        {Zone::CBout, cBout.x, 0.4 * cBout.halfSpan},
    };
}

}  // namespace

ThicknessField::ThicknessField(const PlateSurface& plate, const Graduation& graduation)
    : plate_(&plate),
      graduation_(graduation),
      distance_(plate.outline()),
      centres_(placeZones(plate)) {}

double ThicknessField::inset(double x, double y) const {
    // The cap is the inset from which at() uses inner() alone, so a longer distance would change
    // nothing.
    return distance_.inset(x, y, kFlutingInset + kFlutingBlend);
}

// Each target is weighted by 1 / distance squared, so a centre 10 mm away counts four times as
// much as one 20 mm away. Centres off the centre line count on both sides.
double ThicknessField::inner(double x, double y) const {
    double weights = 0.0;
    double sum = 0.0;
    for (const ZoneCentre& c : centres_) {
        for (double side : {1.0, -1.0}) {
            const double d2 = (x - c.x) * (x - c.x) + (y - side * c.y) * (y - side * c.y);
            // Within a millionth of a millimetre of a centre its target is returned outright,
            // which keeps the division below from a zero distance.
            if (d2 < 1e-12) {
                return graduation_.target(c.zone);
            }
            weights += 1.0 / d2;
            sum += graduation_.target(c.zone) / d2;
            if (c.y == 0.0) {
                break;  // on the centre line the mirror is the same point
            }
        }
    }
    return sum / weights;
}

double ThicknessField::at(double x, double y) const {
    const double d = inset(x, y);
    const double fluting = graduation_.target(Zone::Fluting);
    if (d <= 0.0) {
        return graduation_.target(Zone::Edge);
    }
    if (d < kFlutingInset) {
        const double edge = graduation_.target(Zone::Edge);
        return edge + (fluting - edge) * smoothStep(d / kFlutingInset);
    }
    if (d >= kFlutingInset + kFlutingBlend) {
        return inner(x, y);
    }
    // At the start of this band the blend is 0 and gives the fluting target; at its end it would
    // be 1, which matches inner() beyond.
    return fluting + (inner(x, y) - fluting) * smoothStep((d - kFlutingInset) / kFlutingBlend);
}

std::array<ZoneCentre, kZones.size()> ThicknessField::zonePoints() const {
    std::array<ZoneCentre, kZones.size()> points{};
    for (const ZoneCentre& c : centres_) {
        // The zone's value is the index. Bouts has two centres, and the later one, at the upper
        // end, is the one kept.
        points[static_cast<std::size_t>(c.zone)] = c;
    }
    const auto& lower = plate_->stations().front();
    const double rim = plate_->outline().halfWidth(lower.x);
    points[static_cast<std::size_t>(Zone::Fluting)] = {Zone::Fluting, lower.x, rim - kFlutingInset};
    points[static_cast<std::size_t>(Zone::Edge)] = {Zone::Edge, lower.x, rim};
    return points;
}

}  // namespace quorvel
