// The plate's outline as a half-width over x: derived from the stations, or traced from a
// maker's own outline drawing.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorvel {

class PlateOutline {
  public:
    PlateOutline() = default;
    // Through (x, half-width) points, x strictly increasing; the first and last are the plate's
    // ends, where the outline closes. Between points the half-width follows a monotone cubic of
    // its square, so the ends come round rather than to a point.
    static PlateOutline throughPoints(std::vector<std::pair<double, double>> points, bool derived);

    double halfWidth(double x) const;
    bool contains(double x, double y) const;
    double xMin() const { return xs_.empty() ? 0.0 : xs_.front(); }
    double xMax() const { return xs_.empty() ? 0.0 : xs_.back(); }
    double widest() const;
    // Whether it was derived from the stations (said on every output) or given by the maker.
    bool derived() const { return derived_; }
    // The closed outline as a polygon, lower end first, counter-clockwise, in steps of `step`.
    std::vector<std::pair<double, double>> polygon(double step) const;
    // The region within `margin` of this one (every point of it grown by a disc), sampled every
    // `step` along.
    PlateOutline grown(double margin, double step) const;

  private:
    std::vector<double> xs_;
    std::vector<double> squares_;  // half-width squared at xs_
    std::vector<double> slopes_;   // of the squares, for the monotone cubic
    bool derived_ = true;
};

}  // namespace quorvel
