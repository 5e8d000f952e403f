// The cross-arch Print command: every row at full size on one landscape page.
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "crossarch/cross_arch_commands.h"
#include "crossarch/cross_arch_labels.h"
#include "crossarch/cross_arch_profile.h"
#include "crossarch/cross_arch_steps.h"
#include "crossarch/measured_overlay.h"
#include "document/parse_number.h"
#include "ports/tick_mark.h"
#include "scale/printed_page.h"

namespace quorvel {
namespace {

using namespace crossarch_steps;

constexpr float kEdgeStepPaper = 0.01f;
constexpr double kTitlePoints = 10.0;
constexpr double kLabelPoints = 7.8;

// What every row of the page needs besides its own values.
struct Page {
    DrawingSurface& s;
    const ArchingDocument& doc;
    float scale;  // printerScaleFactor, applied to the arch curve alone
};

float printerScale(const ArchingDocument& doc) {
    return single(parseNumber(doc.text(Field::PrinterScaleFactor)));
}

void printTitle(const Page& page) {
    const std::string& title = page.doc.text(Field::DesignTitle);
    page.s.setCurrentX(single(page.s.scaleWidth() / 2.0 - page.s.textWidth(title) / 2.0));
    page.s.print(title);
    page.s.setFontSize(FontSize{kLabelPoints});
}

// The label lines stand 3 mm apart, the first 23 mm above the baseline.
void printLabels(DrawingSurface& s, double x, float y0, const std::vector<std::string>& lines) {
    float above = 23.0f;
    for (const std::string& line : lines) {
        printAt(s, x, single(y0 - static_cast<double>(above)), line);
        above -= 3.0f;
    }
}

// The distance to the measured points, one line above the labels.
void printDeviation(DrawingSurface& s, const ArchingDocument& doc, const CrossArchRow& row,
                    double x, float y0) {
    if (const auto deviation = measuredDeviationLine(doc, row)) {
        // Longer than the labels: kept on the page where the labels stand near its edge.
        const double fits = s.scaleWidth() - s.textWidth(*deviation);
        printAt(s, single(std::min(x, fits)), single(y0 - 26.0), *deviation);
    }
}

void printFullRow(const Page& page, const CrossArchRow& row, float y0) {
    DrawingSurface& s = page.s;
    const CrossArchProfile a(row);
    const float w = a.width();
    const double p = page.scale;
    const float x0 = single(s.scaleWidth() / 2.0 - w / 2.0);
    moveTo(s, x0, y0);
    for (float c : stepSequence(0.0f, -a.edgeLength(), -kEdgeStepPaper)) {
        const float u = -c;
        s.lineTo(single(x0 - static_cast<double>(u)),
                 single(y0 - static_cast<double>(a.edgeRise(u))));
    }
    drawTick(s, x0, y0, Stroke::Downward);
    for (const ArchSample& sample : archSamples(ArchSweep::Whole)) {
        const ArchPoint pt = a.archPoint(sample);
        if (isApexSample(sample.theta)) {
            drawTick(s, s.currentX(), s.currentY(), Stroke::Upward);
        }
        s.lineTo(single(x0 + p * pt.x), single(y0 - p * pt.y));
    }
    drawTick(s, s.currentX(), s.currentY(), Stroke::Downward);
    for (float c : stepSequence(w, w + a.edgeLength(), kEdgeStepPaper)) {
        const float u = c - w;
        s.lineTo(single(static_cast<double>(x0) + w + u),
                 single(y0 - static_cast<double>(a.edgeRise(u))));
    }
    const float xL = single(s.currentX() - 6.0);
    printLabels(s, xL, y0, crossArchLabelLines(page.doc, row, CrossArchMode::Full));
    drawMeasuredPoints(s, page.doc, row,
                       {x0, static_cast<double>(x0) + w, y0, p, 1.0, OverlayFrame::Side::Whole});
    printDeviation(s, page.doc, row, xL, y0);
}

void printHalfRow(const Page& page, const CrossArchRow& row, float y0) {
    DrawingSurface& s = page.s;
    const CrossArchProfile a(row);
    const float e = a.edgeLength();
    const double p = page.scale;
    moveTo(s, 0.0, y0);
    // From the rim inward: the first segment is the rim's vertical line.
    for (float c : stepSequence(0.0f, e, kEdgeStepPaper)) {
        s.lineTo(c, single(y0 - static_cast<double>(a.edgeRise(e - c))));
    }
    const float xf = single(s.currentX());
    const double yBeforeTick = s.currentY();
    drawTick(s, xf, y0, Stroke::Downward);
    s.setCurrentY(yBeforeTick);
    for (const ArchSample& sample : archSamples(ArchSweep::LeftHalf)) {
        const ArchPoint pt = a.archPoint(sample);
        s.lineTo(single(xf + p * pt.x), single(y0 - p * pt.y));
    }
    drawTick(s, s.currentX(), s.currentY(), Stroke::Upward);
    s.line(0.0, y0, s.scaleWidth(), y0);
    printLabels(s, xf, y0, crossArchLabelLines(page.doc, row, CrossArchMode::Half));
    drawMeasuredPoints(s, page.doc, row,
                       {xf, xf + p * a.width(), y0, p, 1.0, OverlayFrame::Side::LeftHalf});
    printDeviation(s, page.doc, row, xf, y0);
}

// Rows bottom-up: row 0 2 mm above the bottom, each next one a band of SH / N higher.
template <typename PrintRow>
void printRows(const Page& page, PrintRow printRow) {
    const int n = page.doc.rowCount();
    const float band = single(page.s.scaleHeight() / n);
    float y0 = single(page.s.scaleHeight() - 2.0);
    for (int i = 0; i < n; ++i) {
        printRow(page, page.doc.row(i), y0);
        y0 = y0 - band;
    }
}

void setUpFull(DrawingSurface& s, const ArchingDocument& doc) {
    s.setOrientation(Orientation::Landscape);
    s.setScaleMode(ScaleMode::Millimetres);
    s.setColourMode(ColourMode::Monochrome);
    s.setColour(Colour::black());
    s.setPen(Pen::dots(doc.printerLineWidth()));
    s.setCurrentY(1.0);
    s.setFontSize(FontSize{kTitlePoints});
}

// The half page keeps the new document's colour mode, colour and pen height.
void setUpHalf(DrawingSurface& s, const ArchingDocument& doc) {
    s.setOrientation(Orientation::Landscape);
    s.setScaleMode(ScaleMode::Millimetres);
    s.setPen(Pen::dots(doc.printerLineWidth()));
    s.setFontSize(FontSize{kTitlePoints});
}

// Check, printer dialog, the page. A device failure after the dialog ends the command without
// a message; the unfinished document is dropped so no half page comes out of the printer.
template <typename SetUp, typename PrintRow>
CommandOutcome printPage(const ArchingDocument& doc, Dialogs& dialogs, SetUp setUp,
                         PrintRow printRow) {
    const float scale = printerScale(doc);
    if (!passesCheck(doc, dialogs, false)) {
        return CommandOutcome::Stopped;
    }
    std::unique_ptr<DrawingSurface> printer = choosePrintedPage(doc.machineSettings(), dialogs);
    if (!printer) {
        return CommandOutcome::Cancelled;
    }
    try {
        setUp(*printer, doc);
        const Page page{*printer, doc, scale};
        printTitle(page);
        printRows(page, printRow);
        printer->endDoc();
    } catch (const std::exception&) {
        try {
            printer->abortDoc();
        } catch (const std::exception&) {
            // The device is gone; there is nothing left to drop.
        }
        return CommandOutcome::Cancelled;
    }
    return CommandOutcome::Completed;
}

}  // namespace

CommandOutcome printCrossArches(const ArchingDocument& doc, Dialogs& dialogs) {
    return doc.crossArchMode() == CrossArchMode::Full
               ? printPage(doc, dialogs, setUpFull, printFullRow)
               : printPage(doc, dialogs, setUpHalf, printHalfRow);
}

}  // namespace quorvel
