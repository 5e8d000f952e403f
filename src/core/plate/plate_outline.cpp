// The outline's half-width: a monotone cubic (Fritsch-Carlson) through the squared half-widths.
#include "plate/plate_outline.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// Slopes at the points that keep the cubic monotone between points, so the outline never
// overshoots a station or dips below zero.
std::vector<double> monotoneSlopes(const std::vector<double>& x, const std::vector<double>& y) {
    const std::size_t n = x.size();
    std::vector<double> secant(n > 1 ? n - 1 : 0);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        secant[i] = (y[i + 1] - y[i]) / (x[i + 1] - x[i]);
    }
    std::vector<double> m(n, 0.0);
    if (n < 2) {
        return m;
    }
    m.front() = secant.front();
    m.back() = secant.back();
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (secant[i - 1] * secant[i] <= 0.0) {
            m[i] = 0.0;
            continue;
        }
        // The weighted harmonic mean of the neighbouring secants.
        const double h0 = x[i] - x[i - 1];
        const double h1 = x[i + 1] - x[i];
        const double w0 = 2 * h1 + h0;
        const double w1 = h1 + 2 * h0;
        m[i] = (w0 + w1) / (w0 / secant[i - 1] + w1 / secant[i]);
    }
    return m;
}

}  // namespace

PlateOutline PlateOutline::throughPoints(std::vector<std::pair<double, double>> points,
                                         bool derived) {
    PlateOutline o;
    o.derived_ = derived;
    for (const auto& [x, half] : points) {
        o.xs_.push_back(x);
        o.squares_.push_back(std::max(0.0, half) * std::max(0.0, half));
    }
    o.slopes_ = monotoneSlopes(o.xs_, o.squares_);
    return o;
}

double PlateOutline::halfWidth(double x) const {
    if (xs_.size() < 2 || x <= xs_.front() || x >= xs_.back()) {
        return 0.0;
    }
    const auto upper = std::upper_bound(xs_.begin(), xs_.end(), x);
    const std::size_t i = static_cast<std::size_t>(upper - xs_.begin()) - 1;
    const double h = xs_[i + 1] - xs_[i];
    const double t = (x - xs_[i]) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double square = (2 * t3 - 3 * t2 + 1) * squares_[i] + (t3 - 2 * t2 + t) * h * slopes_[i] +
                          (-2 * t3 + 3 * t2) * squares_[i + 1] + (t3 - t2) * h * slopes_[i + 1];
    return std::sqrt(std::max(0.0, square));
}

bool PlateOutline::contains(double x, double y) const {
    // Beyond the ends the half-width is 0, which the centre line would still meet.
    return x >= xMin() && x <= xMax() && std::abs(y) <= halfWidth(x);
}

double PlateOutline::widest() const {
    double widest = 0.0;
    for (const double square : squares_) {
        widest = std::max(widest, std::sqrt(square));
    }
    return widest;
}

std::vector<std::pair<double, double>> PlateOutline::polygon(double step) const {
    std::vector<std::pair<double, double>> leftSide;  // y negative, the lower end first
    const double length = xMax() - xMin();
    const int count = std::max(2, static_cast<int>(std::ceil(length / step)));
    for (int i = 0; i <= count; ++i) {
        const double x = xMin() + length * i / count;
        leftSide.emplace_back(x, -halfWidth(x));
    }
    std::vector<std::pair<double, double>> ring = leftSide;
    for (int i = count - 1; i >= 1; --i) {
        ring.emplace_back(leftSide[static_cast<std::size_t>(i)].first,
                          -leftSide[static_cast<std::size_t>(i)].second);
    }
    return ring;
}

PlateOutline PlateOutline::grown(double margin, double step) const {
    if (margin <= 0.0) {
        return *this;
    }
    const double from = xMin() - margin;
    const int count = std::max(2, static_cast<int>(std::ceil((xMax() + margin - from) / step)));
    const double along = (xMax() + margin - from) / count;
    // Each point's half-width is the highest any disc round the rim reaches there; the discs
    // are taken at the rim's points every tenth of the margin or step, whichever is finer.
    const double fine = std::min(step, margin) / 10.0;
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= count; ++i) {
        const double x = from + along * i;
        double half = 0.0;
        const double lo = std::max(xMin(), x - margin);
        const double hi = std::min(xMax(), x + margin);
        const int discs = static_cast<int>(std::ceil((hi - lo) / fine));
        for (int k = 0; k <= discs && hi >= lo; ++k) {
            const double at = discs > 0 ? lo + (hi - lo) * k / discs : lo;
            const double dx = x - at;
            half =
                std::max(half, halfWidth(at) + std::sqrt(std::max(0.0, margin * margin - dx * dx)));
        }
        points.emplace_back(x, i == 0 || i == count ? 0.0 : half);
    }
    return throughPoints(std::move(points), derived_);
}

}  // namespace quorvel
