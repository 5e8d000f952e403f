// The cross-arch Draw command on the picture: full arches centred, or right halves from x = 2.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "crossarch/cross_arch_commands.h"
#include "crossarch/cross_arch_profile.h"
#include "crossarch/cross_arch_steps.h"
#include "crossarch/measured_overlay.h"
#include "document/parse_number.h"
#include "ports/tick_mark.h"

namespace quorvel {
namespace {

using namespace crossarch_steps;

// The screen samples an edge zone every 0.02 mm of plate, half as often as paper: enough for
// its pixels.
constexpr float kScreenEdgeSpread = 2.0f;
constexpr Pen kPicturePen = Pen::dots(2);

void drawTitle(const ArchingDocument& doc, DrawingSurface& s) {
    const std::string& title = doc.text(Field::DesignTitle);
    s.setCurrentX(toSingle(s.scaleWidth() / 2.0 - s.textWidth(title) / 2.0));
    s.setCurrentY(1.0);
    s.print(title);
}

// Picture millimetres per plate millimetre from row 0's width. A width reading as 0 (or so
// small that the scale overflows) has no scale: the user is told instead of dividing by zero.
std::optional<float> pictureScale(const DrawingSurface& s, float factor, float w0,
                                  Dialogs& dialogs) {
    const float m = toSingle(factor * s.scaleWidth() / static_cast<double>(w0));
    if (!std::isfinite(m)) {
        dialogs.message("The Width of Curve 0 must not be 0");
        return std::nullopt;
    }
    return m;
}

float rowWidth0(const ArchingDocument& doc) {
    return toSingle(parseNumber(doc.row(0).text(Column::ArchWidth)));
}

float screenBaseline(const DrawingSurface& s, int n, int i) {
    return toSingle(static_cast<double>(n - i) * s.scaleHeight() / static_cast<double>(n + 1));
}

std::string shapeLabel(const CrossArchRow& row) {
    return "Shape factor = " + row.text(Column::ShapeFactor);
}

// The distance to the measured points, a line above the row's name, kept on the picture.
void drawDeviation(DrawingSurface& s, const ArchingDocument& doc, const CrossArchRow& row, float x,
                   float y0) {
    if (const auto deviation = measuredDeviationLine(doc, row)) {
        const double fits = s.scaleWidth() - s.textWidth(*deviation);
        printAt(s, toSingle(std::min(static_cast<double>(x), fits)), y0 - 13.0f, *deviation);
    }
}

void drawFullRow(DrawingSurface& s, const ArchingDocument& doc, const CrossArchRow& row, float m,
                 float y0) {
    const CrossArchProfile a(row);
    const float w = a.width();
    const float xL = toSingle(s.scaleWidth() / 2.0 - static_cast<double>(m) * w / 2.0);
    const float xR = toSingle(static_cast<double>(xL) + static_cast<double>(m) * w);
    moveTo(s, xL, y0);
    for (float u : edgeZoneSamples(a, EdgeSide::Left, 0.0f, kScreenEdgeSpread).offsets) {
        s.lineTo(toSingle(xL - static_cast<double>(m) * u),
                 toSingle(y0 - static_cast<double>(m) * a.edgeRise(u)));
    }
    drawTick(s, xL, y0, Stroke::Downward);
    bool first = true;
    for (const ArchSample& sample : archSamples(ArchSweep::Whole)) {
        const ArchPoint p = a.archPoint(sample);
        const float px = toSingle(xL + static_cast<double>(m) * p.x);
        const float py = toSingle(y0 - static_cast<double>(m) * p.y);
        if (first) {
            moveTo(s, px, py);
            first = false;
        }
        if (isApexSample(sample.theta)) {
            drawTick(s, s.currentX(), s.currentY(), Stroke::Upward);
        }
        s.lineTo(px, py);
    }
    drawTick(s, s.currentX(), y0, Stroke::Downward);
    const float halfW = w / 2.0f;
    for (float u : edgeZoneSamples(a, EdgeSide::Right, halfW, kScreenEdgeSpread).offsets) {
        s.lineTo(toSingle(xL + static_cast<double>(m) * (static_cast<double>(w) + u)),
                 toSingle(y0 - static_cast<double>(m) * a.edgeRise(u)));
    }
    printAt(s, xR - 8.0f, y0 - 10.0f, row.rowName);
    printAt(s, xR - 8.0f, y0 - 7.0f, shapeLabel(row));
    drawMeasuredPoints(s, doc, row, {xL, xR, y0, m, m, OverlayFrame::Side::Whole});
    drawDeviation(s, doc, row, xR - 8.0f, y0);
}

void drawHalfRow(DrawingSurface& s, const ArchingDocument& doc, const CrossArchRow& row, float m,
                 float y0) {
    const CrossArchProfile a(row);
    const float halfW = a.width() / 2.0f;
    s.setPen(kPicturePen);
    s.setCurrentY(y0);
    s.setCurrentX(2.0);
    s.setCurrentY(toSingle(y0 - static_cast<double>(m) * a.archRise()));
    for (const ArchSample& sample : archSamples(ArchSweep::RightHalf)) {
        const ArchPoint p = a.archPoint(sample);
        s.lineTo(toSingle(2.0 + static_cast<double>(m) * (static_cast<double>(p.x) - halfW)),
                 toSingle(y0 - static_cast<double>(m) * p.y));
    }
    const float cx = toSingle(s.currentX());
    drawTick(s, cx, y0, Stroke::Downward);
    printAt(s, cx, y0 - 10.0f, row.rowName);
    printAt(s, cx, y0 - 7.0f, shapeLabel(row));
    moveTo(s, cx, y0);
    const EdgeZoneSamples edge =
        edgeZoneSamples(a, EdgeSide::Right, a.width() / 4.0f, kScreenEdgeSpread);
    for (float u : edge.offsets) {
        s.lineTo(toSingle(2.0 + static_cast<double>(m) * (static_cast<double>(halfW) + u)),
                 toSingle(y0 - static_cast<double>(m) * a.edgeRise(u)));
    }
    // The baseline runs to where the edge loop stopped, one step beyond its last sample.
    const float uEnd = edge.offsetAfter;
    s.line(2.0, y0, toSingle(2.0 + static_cast<double>(m) * (static_cast<double>(halfW) + uEnd)),
           y0);
    const double footOffset = static_cast<double>(m) * halfW;
    drawMeasuredPoints(
        s, doc, row, {2.0 - footOffset, 2.0 + footOffset, y0, m, m, OverlayFrame::Side::RightHalf});
    drawDeviation(s, doc, row, cx, y0);
}

// What full and half arches do differently on the picture; the rest of Draw is shared.
struct PictureStyle {
    bool penWithEveryRow;  // else the pen is taken once, before the title
    bool checksAllFive;
    float scaleFactor;  // row 0's width, or half of it, spans 3/4 of the picture
    void (*drawRow)(DrawingSurface&, const ArchingDocument&, const CrossArchRow&, float m,
                    float y0);
};

constexpr PictureStyle kFullArches{false, true, 0.75f, drawFullRow};
constexpr PictureStyle kHalfArches{true, false, 1.5f, drawHalfRow};

CommandOutcome drawArches(const ArchingDocument& doc, DrawingSurface& s, Dialogs& dialogs,
                          const PictureStyle& style) {
    s.setScaleMode(ScaleMode::Millimetres);
    if (!style.penWithEveryRow) {
        s.setPen(kPicturePen);
    }
    drawTitle(doc, s);
    if (!passesCheck(doc, dialogs, style.checksAllFive)) {
        return CommandOutcome::Stopped;
    }
    const auto m = pictureScale(s, style.scaleFactor, rowWidth0(doc), dialogs);
    if (!m) {
        return CommandOutcome::Stopped;
    }
    const int n = doc.rowCount();
    for (int i = 0; i < n; ++i) {
        style.drawRow(s, doc, doc.row(i), *m, screenBaseline(s, n, i));
    }
    return CommandOutcome::Completed;
}

}  // namespace

CommandOutcome drawCrossArches(const ArchingDocument& doc, DrawingSurface& picture,
                               Dialogs& dialogs, const std::function<void()>& processEvents) {
    if (doc.clearOnRedraw()) {
        picture.cls();
    }
    picture.setCurrentX(0.0);
    picture.setCurrentY(0.0);
    if (processEvents) {
        processEvents();
    }
    return drawArches(doc, picture, dialogs,
                      doc.crossArchMode() == CrossArchMode::Full ? kFullArches : kHalfArches);
}

}  // namespace quorvel
