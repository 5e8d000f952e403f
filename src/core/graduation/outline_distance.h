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
    // The side's segments in blocks, each with the box round it, so that a search skips the
    // blocks that lie further away than the best distance found.
    struct Block {
        std::size_t first = 0;  // the first point; the block's segments end at first + size
        double yMin = 0.0;
        double yMax = 0.0;
    };
    std::vector<Block> blocks_;
};

}  // namespace quorvel
