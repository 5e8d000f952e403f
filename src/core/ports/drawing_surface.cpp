// The pen and text rules of the drawing surface, shared by every device.
#include "ports/drawing_surface.h"

#include <cmath>

namespace quorvel {
namespace {

bool finite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

}  // namespace

void DrawingSurface::setScaleMode(ScaleMode mode) {
    deviceSetting(mode);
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
    currentY_ += lineHeight(font_.points);
}

void DrawingSurface::setPen(Pen pen) {
    pen_ = pen;
    deviceSetting(pen);
}

void DrawingSurface::setFontSize(FontSize size) {
    if (!std::isfinite(size.points) || size.points <= 0.0) {
        return;
    }
    font_ = size;
    deviceSetting(size);
}

void DrawingSurface::setColour(Colour colour) {
    colour_ = colour;
    deviceSetting(colour);
}

void DrawingSurface::setOrientation(Orientation orientation) {
    deviceSetting(orientation);
}

void DrawingSurface::setPaperSize(PaperSize paper) {
    paper_ = paper;
    deviceSetting(paper);
}

void DrawingSurface::setColourMode(ColourMode mode) {
    deviceSetting(mode);
}

void DrawingSurface::setPrinterCorrection(PrinterCorrection correction) {
    // Checked here, so every page and every surface wrapping one keeps the same factors.
    const auto usable = [](double f) { return std::isfinite(f) && f > 0.0; };
    if (!usable(correction.x) || !usable(correction.y)) {
        return;
    }
    deviceSetting(correction);
}

void DrawingSurface::newPage() {
    deviceNewPage();
    currentX_ = 0.0;
    currentY_ = 0.0;
}

void DrawingSurface::endDoc() {
    deviceEndDoc();
}

void DrawingSurface::abortDoc() {
    deviceAbortDoc();
}

}  // namespace quorvel
