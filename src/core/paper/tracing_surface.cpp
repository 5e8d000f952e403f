// Passing a drawing on while keeping the boxes of what it draws.
#include "paper/tracing_surface.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace quorvel {

// Draws on the target first and then stores the box, so boxes_ follows the drawing order in the
// target's coordinates. Copying the target's settings through this object's own setters starts the
// tracer in the target's state. Measuring goes to the target too, so a text's box has the size the
// target would give it.
TracingSurface::TracingSurface(DrawingSurface& target) : target_(target) {
    setFontSize(target.fontSize());
    setPen(target.pen());
    setColour(target.colour());
}

void TracingSurface::deviceLine(double x1, double y1, double x2, double y2) {
    target_.line(x1, y1, x2, y2);
    // A line from (5, 2) to (1, 2) is kept as left 1, top 2, width 4, height 0; the pen's width is
    // not added.
    boxes_.push_back({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)});
}

void TracingSurface::deviceText(double x, double y, const std::string& text) {
    target_.setCurrentX(x);
    target_.setCurrentY(y);
    target_.print(text);
    const double points = fontSize().points;
    boxes_.push_back({x, y, measureText(text, points), lineHeight(points)});
}

double TracingSurface::measureText(const std::string& text, double points) const {
    return target_.textWidthAt(text, points);
}

double TracingSurface::lineHeight(double points) const {
    return target_.lineHeightAt(points);
}

void TracingSurface::deviceSetting(const Setting& changed) {
    if (std::holds_alternative<FontSize>(changed)) {
        target_.setFontSize(fontSize());
    } else if (std::holds_alternative<Pen>(changed)) {
        target_.setPen(pen());
    } else if (std::holds_alternative<Colour>(changed)) {
        target_.setColour(colour());
    }
}

}  // namespace quorvel
