// The plate's thickness everywhere, from the graduation's targets zone by zone.
//
// The rule: the inner zones (the centre on the centre line between the lower corner and the
// C-bout, where the soundpost and bass bar stand; the flanks of the lower and upper bouts,
// half-way out at their stations; the C-bout's middle, two fifths out at its station, on both
// sides) blend by inverse-distance weighting (each target weighted by one over its distance
// squared), which is smooth everywhere and takes each target exactly at its zone's centre.
// Towards the outline that inner thickness turns, along a smooth step (3s^2 - 2s^3) over the
// 15 mm before the fluting, to the fluting's target on the line 10 mm inside the outline, and
// from there, along the same step, to the edge's target on the outline itself. The steps meet
// with no slope on either side, so a scraper feels no kink.
#pragma once

#include <array>
#include <vector>

#include "document/graduation.h"
#include "graduation/outline_distance.h"
#include "plate/plate_surface.h"

namespace quorvel {

// The fluting runs this far inside the outline; the inner thickness reaches it over the blend.
inline constexpr double kFlutingInset = 10.0;
inline constexpr double kFlutingBlend = 15.0;

struct ZoneCentre {
    Zone zone;
    double x = 0.0;
    double y = 0.0;  // one side; the zone lies mirrored on the other side too
};

class ThicknessField {
  public:
    ThicknessField(const PlateSurface& plate, const Graduation& graduation);

    double at(double x, double y) const;
    // How far (x, y) lies inside the outline, no more than the blends reach.
    double inset(double x, double y) const;
    // The inner zones' centres; the fluting and the edge are lines along the outline.
    const std::vector<ZoneCentre>& centres() const { return centres_; }
    // A point on each zone's centre, the fluting and the edge included (at the lower bout).
    std::array<ZoneCentre, kZones.size()> zonePoints() const;
    const Graduation& graduation() const { return graduation_; }
    const PlateSurface& plate() const { return *plate_; }

  private:
    double inner(double x, double y) const;

    const PlateSurface* plate_;
    Graduation graduation_;
    OutlineDistance distance_;
    std::vector<ZoneCentre> centres_;
};

}  // namespace quorvel
