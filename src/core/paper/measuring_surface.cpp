// Boxes of what a drawing routine draws, for planning pages before printing them.
#include "paper/measuring_surface.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

RectMm unite(const RectMm& a, const RectMm& b) {
    const double left = std::min(a.left, b.left);
    const double top = std::min(a.top, b.top);
    return {left, top, std::max(a.right(), b.right()) - left,
            std::max(a.bottom(), b.bottom()) - top};
}

MeasuringSurface::MeasuringSurface(const DrawingSurface& metrics, SizeMm extent)
    : metrics_(metrics), extent_(extent) {}

std::optional<RectMm> MeasuringSurface::bounds() const {
    return boundsFrom(0);
}

std::optional<RectMm> MeasuringSurface::boundsFrom(std::size_t first) const {
    std::optional<RectMm> out;
    for (std::size_t i = first; i < boxes_.size(); ++i) {
        out = out ? unite(*out, boxes_[i]) : boxes_[i];
    }
    return out;
}

void MeasuringSurface::deviceLine(double x1, double y1, double x2, double y2) {
    boxes_.push_back({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)});
}

void MeasuringSurface::deviceText(double x, double y, const std::string& text) {
    const double points = fontSize().points;
    const RectMm box{x, y, measureText(text, points), lineHeight(points)};
    boxes_.push_back(box);
    texts_.push_back(box);
}

double MeasuringSurface::measureText(const std::string& text, double points) const {
    return metrics_.textWidthAt(text, points);
}

double MeasuringSurface::lineHeight(double points) const {
    return metrics_.lineHeightAt(points);
}

}  // namespace quorvel
