// Millimetres onto a Qt paint device: lines, texts, pens and fonts, and the page settings.
#include "surfaces/paint_surface.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "surfaces/window_fonts.h"

namespace quorvel {
namespace {

constexpr double kPointsPerInch = 72.0;

// How far beyond the drawable area a segment is kept. Past that it is cut off: the visible
// part is the same, and devices get no coordinates they cannot hold (a PDF page breaks on them).
constexpr double kOutsideMm = 1000.0;

// Which sides of the box a point lies beyond.
int outside(const QPointF& p, const QRectF& box) {
    return (p.x() < box.left() ? 1 : 0) | (p.x() > box.right() ? 2 : 0) |
           (p.y() < box.top() ? 4 : 0) | (p.y() > box.bottom() ? 8 : 0);
}

// Moves p along the segment from p to q onto the side of the box it lies beyond. The ratio is
// taken in extended precision, so a point far out still lands where the line crosses the side.
QPointF ontoSide(const QPointF& p, const QPointF& q, int code, const QRectF& box) {
    using Wide = long double;
    const Wide dx = Wide(q.x()) - p.x();
    const Wide dy = Wide(q.y()) - p.y();
    if ((code & 3) != 0) {
        const double x = (code & 1) != 0 ? box.left() : box.right();
        return {x, static_cast<double>(p.y() + dy * ((Wide(x) - p.x()) / dx))};
    }
    const double y = (code & 4) != 0 ? box.top() : box.bottom();
    return {static_cast<double>(p.x() + dx * ((Wide(y) - p.y()) / dy)), y};
}

// Cuts the segment to the box; false when nothing of it lies inside.
bool clipToBox(QPointF& a, QPointF& b, const QRectF& box) {
    // Each step puts one end on a side, so a few steps always settle it.
    for (int step = 0; step < 8; ++step) {
        const int codeA = outside(a, box);
        const int codeB = outside(b, box);
        if ((codeA | codeB) == 0) {
            return std::isfinite(a.x()) && std::isfinite(a.y()) && std::isfinite(b.x()) &&
                   std::isfinite(b.y());
        }
        if ((codeA & codeB) != 0) {
            return false;
        }
        if (codeA != 0) {
            a = ontoSide(a, b, codeA, box);
        } else {
            b = ontoSide(b, a, codeB, box);
        }
    }
    return false;
}

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PaintSurface::PaintSurface(QPaintDevice* device, double widthMm, double heightMm)
    : PaintSurface(device, widthMm, heightMm, DeviceScale{}) {}

PaintSurface::PaintSurface(QPaintDevice* device, double widthMm, double heightMm,
                           const DeviceScale& scale)
    : device_(device), widthMm_(widthMm), heightMm_(heightMm), scale_(scale) {}

PaintSurface::~PaintSurface() {
    endPainting();
}

void PaintSurface::setDevice(QPaintDevice* device, double widthMm, double heightMm) {
    endPainting();
    device_ = device;
    beginFailed_ = false;
    forgetDevice();
    setExtent(widthMm, heightMm);
}

void PaintSurface::forgetDevice() const {
    deviceUnitsPerMm_ = 0.0;
    fonts_.clear();
}

void PaintSurface::endPainting() {
    if (painter_.isActive()) {
        flushLines();
        painter_.end();
    }
    discardLines();
}

void PaintSurface::flushLines() {
    if (pending_.size() >= 2 && painter_.isActive()) {
        painter_.drawPolyline(forDevice(pending_));
    }
    discardLines();
}

void PaintSurface::setExtent(double widthMm, double heightMm) {
    widthMm_ = widthMm;
    heightMm_ = heightMm;
}

bool PaintSurface::beginPainting() {
    if (painter_.isActive()) {
        return true;
    }
    if (device_ == nullptr || beginFailed_) {
        return false;
    }
    if (!painter_.begin(device_)) {
        // A device that will not open (an unwritable file) stays closed: drawing on it is
        // dropped instead of retried for every segment.
        beginFailed_ = true;
        return false;
    }
    forgetDevice();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    applyPen();
    painter_.setFont(sizedFont(fontSize().points).drawn);
    return true;
}

double PaintSurface::unitsPerMm() const {
    if (scale_.unitsPerMm > 0.0) {
        return scale_.unitsPerMm;
    }
    if (device_ == nullptr) {
        return 96.0 / kMmPerInch;
    }
    if (deviceUnitsPerMm_ <= 0.0) {
        deviceUnitsPerMm_ = device_->logicalDpiX() / kMmPerInch;
    }
    return deviceUnitsPerMm_;
}

bool PaintSurface::closerThanHalfADot(const QPointF& a, const QPointF& b) const {
    // Device units are dots on pages and pixels on pictures, but millimetres in an SVG file.
    const double halfDot = 0.5 * unitsPerDot();
    const QPointF d = b - a;
    return d.x() * d.x() + d.y() * d.y() < halfDot * halfDot;
}

double PaintSurface::dotsPerMm() const {
    return scale_.dotsPerMm > 0.0 ? scale_.dotsPerMm : unitsPerMm();
}

void PaintSurface::setCorrection(PrinterCorrection correction) {
    flushLines();
    correction_ = correction;
}

QPointF PaintSurface::toDevice(double x, double y) const {
    // The correction stretches around the page's origin; a factor of 1 leaves x as it is.
    const double k = unitsPerMm();
    return {(x * correction_.x + scale_.originMm.x()) * k,
            (y * correction_.y + scale_.originMm.y()) * k};
}

QColor PaintSurface::paletteColour(int index) {
    static constexpr std::array<QRgb, 16> kPalette{
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    if (index < 0 || index >= static_cast<int>(kPalette.size())) {
        return Qt::black;
    }
    return QColor::fromRgb(kPalette[static_cast<std::size_t>(index)]);
}

QFont PaintSurface::fontFor(double points) const {
    // Qt turns points into device units with the device's logical dpi; where the device's units
    // are not its pixels (mm in an SVG), the size is rescaled so that a point stays 1/72 inch.
    double factor = 1.0;
    if (device_ != nullptr && device_->logicalDpiY() > 0) {
        factor = unitsPerMm() * kMmPerInch / device_->logicalDpiY();
    }
    return drawingFont(points * factor);
}

const PaintSurface::SizedFont& PaintSurface::sizedFont(double points) const {
    for (const SizedFont& font : fonts_) {
        if (font.points == points) {
            return font;
        }
    }
    // Where device units are millimetres a font is a few units tall and its metrics would come
    // out rounded to whole units; such devices are measured a hundred times larger instead.
    const double magnify = scale_.unitsPerMm > 0.0 ? 100.0 : 1.0;
    const QFont drawn = fontFor(points);
    const QFont measured = magnify == 1.0 ? drawn : fontFor(points * magnify);
    fonts_.push_back({points, drawn, QFontMetricsF(measured, device_), magnify});
    return fonts_.back();
}

double PaintSurface::fontMetric(double points,
                                const std::function<double(const QFontMetricsF&)>& metric) const {
    const SizedFont& font = sizedFont(points);
    return metric(font.metrics) / font.magnify;
}

void PaintSurface::applyPen() {
    const int dots = pen().width > 0 ? pen().width : 1;
    QPen stroke(strokeColour());
    stroke.setWidthF(dots * unitsPerMm() / dotsPerMm());
    stroke.setCosmetic(false);
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(stroke);
}

void PaintSurface::deviceClear() {
    discardLines();
    // A page has nothing to erase; a picture or image is filled with its background.
    if (dynamic_cast<QPagedPaintDevice*>(device_) != nullptr || !beginPainting()) {
        return;
    }
    const QPointF topLeft = toDevice(0.0, 0.0);
    const QPointF bottomRight = toDevice(deviceWidth(), deviceHeight());
    painter_.fillRect(QRectF(topLeft, bottomRight), background_);
}

QRectF PaintSurface::keptArea() const {
    return QRectF(-kOutsideMm, -kOutsideMm, deviceWidth() + 2 * kOutsideMm,
                  deviceHeight() + 2 * kOutsideMm);
}

void PaintSurface::deviceLine(double x1, double y1, double x2, double y2) {
    QPointF a(x1, y1);
    QPointF b(x2, y2);
    if (!clipToBox(a, b, keptArea()) || !beginPainting()) {
        return;
    }
    const QPointF from = toDevice(a.x(), a.y());
    const QPointF to = toDevice(b.x(), b.y());
    if (pending_.isEmpty() || pending_.constLast() != from) {
        flushLines();
        pending_.append(from);
    } else if (pending_.size() >= 2 && closerThanHalfADot(pending_[pending_.size() - 2], to) &&
               closerThanHalfADot(from, to)) {
        // Samples finer than the device can show (an edge zone is sampled every 0.01 mm, a
        // quarter of a 600 dpi dot): the held point moves on instead of adding another. Both
        // steps are short, so no point left out lies more than a dot from the line drawn.
        pending_.last() = to;
        return;
    }
    pending_.append(to);
}

void PaintSurface::deviceText(double x, double y, const std::string& text) {
    flushLines();
    if (!keptArea().contains(x, y) || !beginPainting()) {
        return;
    }
    QPointF at = toDevice(x, y);
    at.ry() += fontMetric(fontSize().points, [](const QFontMetricsF& m) { return m.ascent(); });
    painter_.drawText(at, toQString(text));
}

double PaintSurface::measureText(const std::string& text, double points) const {
    if (device_ == nullptr) {
        return 0.0;
    }
    const QString s = toQString(text);
    return fontMetric(points, [&s](const QFontMetricsF& m) { return m.horizontalAdvance(s); }) /
           unitsPerMm();
}

double PaintSurface::lineHeight(double points) const {
    if (device_ == nullptr) {
        return points / kPointsPerInch * kMmPerInch;
    }
    return fontMetric(points, [](const QFontMetricsF& m) { return m.height(); }) / unitsPerMm();
}

void PaintSurface::deviceSetting(const Setting& changed) {
    flushLines();  // the lines held back keep the pen they were drawn with
    if (!painter_.isActive()) {
        return;
    }
    if (std::holds_alternative<Pen>(changed) || std::holds_alternative<Colour>(changed)) {
        applyPen();
    } else if (std::holds_alternative<FontSize>(changed)) {
        painter_.setFont(sizedFont(fontSize().points).drawn);
    }
    // Page settings belong to the page targets; a picture accepts and ignores them.
}

void PaintSurface::deviceEndDoc() {
    endPainting();
}

void PaintSurface::deviceAbortDoc() {
    endPainting();
}

}  // namespace quorvel
