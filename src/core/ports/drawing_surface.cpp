// The pen and text rules of the drawing surface, shared by every device.
#include "ports/drawing_surface.h"

#include <cmath>

namespace quorvel {
namespace {

bool finite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

}  // namespace

void DrawingSurface::setScaleMode(int mode) {
    deviceSetting("ScaleMode", mode);
}

void DrawingSurface::cls() {
    deviceClear();
    currentX_ = 0.0;
    currentY_ = 0.0;
}

void DrawingSurface::line(double x1, double y1, double x2, double y2) {
    // Values are not limited, so a design can ask for an infinite or undefined point: such a
    // segment is left out rather than handed to a device.
    if (finite(x1, y1) && finite(x2, y2)) {
        deviceLine(x1, y1, x2, y2);
    }
    currentX_ = x2;
    currentY_ = y2;
}

void DrawingSurface::lineTo(double x2, double y2) {
    line(currentX_, currentY_, x2, y2);
}

void DrawingSurface::print(const std::string& text) {
    if (finite(currentX_, currentY_)) {
        deviceText(currentX_, currentY_, text);
    }
    currentX_ = 0.0;
    currentY_ += lineHeight(fontSize_);
}

void DrawingSurface::setDrawWidth(int pixels) {
    drawWidth_ = pixels;
    deviceSetting("DrawWidth", pixels);
}

void DrawingSurface::setFontSize(double points) {
    fontSize_ = points;
    deviceSetting("FontSize", points);
}

void DrawingSurface::setForeColor(int colorIndex) {
    foreColor_ = colorIndex;
    deviceSetting("ForeColor", colorIndex);
}

void DrawingSurface::setOrientation(int orientation) {
    deviceSetting("Orientation", orientation);
}

void DrawingSurface::setPaperSize(int paperCode) {
    deviceSetting("PaperSize", paperCode);
}

void DrawingSurface::setColorMode(int mode) {
    deviceSetting("ColorMode", mode);
}

void DrawingSurface::endDoc() {
    deviceEndDoc();
}

void DrawingSurface::abortDoc() {
    deviceAbortDoc();
}

}  // namespace quorvel
