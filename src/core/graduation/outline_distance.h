// How far a point lies inside the plate's outline, measured square to the outline (not across
// the plate, which at the plate's ends would be far too long).
#pragma once

#include <utility>
#include <vector>

#include "plate/plate_outline.h"

namespace quorvel {

class OutlineDistance {
  public:
    explicit OutlineDistance(const PlateOutline& outline);
    // The distance from (x, y) to the outline, no more than `cap`; negative outside.
    double inset(double x, double y, double cap) const;

  private:
    const PlateOutline* outline_;
    // One side of the outline, y >= 0, from the lower end to the upper: the plate is
    // symmetric, so |y| is measured against it.
    std::vector<std::pair<double, double>> side_;
};

}  // namespace quorvel
