// Boxes of what a drawing routine draws, for planning pages before printing them.
#include "paper/measuring_surface.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

// Turns each line and text into a box and grows one bounding rectangle around them, keeping the
// single boxes only when asked. Text sizes come from the metrics surface, which is held by
// reference and must outlive this one.
RectMm unite(const RectMm& a, const RectMm& b) {
    const double left = std::min(a.left, b.left);
    const double top = std::min(a.top, b.top);
    return {left, top, std::max(a.right(), b.right()) - left,
            std::max(a.bottom(), b.bottom()) - top};
}

MeasuringSurface::MeasuringSurface(const DrawingSurface& metrics, SizeMm extent, Keep keep)
    : metrics_(metrics), extent_(extent), keep_(keep) {}

void MeasuringSurface::add(const RectMm& box) {
    // The first box is taken as it is; uniting it with a default rectangle would pull the bounds
    // to (0, 0).
    bounds_ = bounds_ ? unite(*bounds_, box) : box;
    if (keep_ == Keep::EveryBox) {
        boxes_.push_back(box);
    }
}

void MeasuringSurface::deviceLine(double x1, double y1, double x2, double y2) {
    // The ends may come in either order; a level line gives a box of zero height.
    add({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)});
}

void MeasuringSurface::deviceText(double x, double y, const std::string& text) {
    const double points = fontSize().points;
    const RectMm box{x, y, measureText(text, points), lineHeight(points)};
    add(box);
    if (keep_ == Keep::EveryBox) {
        textBoxes_.push_back(box);
    }
}

double MeasuringSurface::measureText(const std::string& text, double points) const {
    return metrics_.textWidthAt(text, points);
}

double MeasuringSurface::lineHeight(double points) const {
    return metrics_.lineHeightAt(points);
}

}  // namespace quorvel
