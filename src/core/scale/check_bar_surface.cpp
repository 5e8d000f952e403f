// The check bars added at the end of each sheet.
#include "scale/check_bar_surface.h"

#include <type_traits>
#include <utility>

namespace quorvel {

// Hands each drawing call to the wrapped printer at once and keeps only line ends and text boxes
// in sheet_, from which room for the bars is found when the sheet ends. Page end and document end
// both go through finishSheet, which has to run while the printer is still on that sheet. The two
// counters outlive the sheets and decide at the end of the document whether a sheet of bars is
// added.
CheckBarSurface::CheckBarSurface(std::unique_ptr<DrawingSurface> printer)
    : printer_(std::move(printer)) {
    startOnPaper(printer_->paperSize());
}

void CheckBarSurface::deviceClear() {
    printer_->cls();
    sheet_.lines.clear();
    sheet_.texts.clear();
}

void CheckBarSurface::deviceLine(double x1, double y1, double x2, double y2) {
    printer_->line(x1, y1, x2, y2);
    sheet_.lines.push_back({x1, y1, x2, y2});
}

void CheckBarSurface::deviceText(double x, double y, const std::string& text) {
    printer_->setCurrentX(x);
    printer_->setCurrentY(y);
    printer_->print(text);
    // The text keeps its printed size on a corrected page, so it covers 1 / factor as many
    // drawing millimetres.
    const double w = printer_->textWidth(text) / correction_.x;
    const double h = printer_->lineHeightAt(fontSize().points) / correction_.y;
    // With a correction of 1.25 across, a text measured as 10 wide is kept as 8 wide, from x to x
    // + 8.
    sheet_.texts.push_back({x, y, x + w, y + h});
}

double CheckBarSurface::measureText(const std::string& text, double points) const {
    return printer_->textWidthAt(text, points);
}

double CheckBarSurface::lineHeight(double points) const {
    return printer_->lineHeightAt(points);
}

void CheckBarSurface::deviceSetting(const Setting& changed) {
    DrawingSurface& p = *printer_;
    std::visit(
        [this, &p](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, ScaleMode>) {
                p.setScaleMode(value);
            } else if constexpr (std::is_same_v<T, Pen>) {
                p.setPen(value);
            } else if constexpr (std::is_same_v<T, FontSize>) {
                p.setFontSize(value);
            } else if constexpr (std::is_same_v<T, Colour>) {
                p.setColour(value);
            } else if constexpr (std::is_same_v<T, Orientation>) {
                p.setOrientation(value);
            } else if constexpr (std::is_same_v<T, PaperSize>) {
                p.setPaperSize(value);
            } else if constexpr (std::is_same_v<T, ColourMode>) {
                p.setColourMode(value);
            } else {
                // A new kind of setting without its own branch stops the build here instead of
                // being dropped.
                static_assert(std::is_same_v<T, PrinterCorrection>);
                // Kept here as well because text boxes and caption sizes are divided by it; boxes
                // already recorded keep the factor they were made with.
                correction_ = value;
                p.setPrinterCorrection(value);
            }
        },
        changed);
}

void CheckBarSurface::finishSheet() {
    // Read when the sheet ends, so settings changed while it was drawn are taken into account.
    sheet_.width = printer_->scaleWidth();
    sheet_.height = printer_->scaleHeight();
    const CheckBarCaptions captions = measureCaptions(*printer_, correction_);
    if (const auto blocks = placeCheckBars(sheet_, captions)) {
        // The bars go straight to the printer, so they are not recorded in sheet_, and they leave
        // the caption font set there. Without restoring it, later text would print at that size.
        const FontSize font = fontSize();
        drawCheckBars(*printer_, *blocks, captions);
        printer_->setFontSize(font);
        ++sheetsWithBars_;
    } else {
        ++sheetsWithoutRoom_;
    }
    sheet_.lines.clear();
    sheet_.texts.clear();
}

void CheckBarSurface::addBarSheet() {
    printer_->newPage();
    finishSheet();
}

void CheckBarSurface::deviceNewPage() {
    finishSheet();
    printer_->newPage();
}

void CheckBarSurface::deviceEndDoc() {
    finishSheet();
    // The bars on the print's other sheets check the full ones too: a sheet of bars alone is
    // added only when no sheet had room for them.
    if (sheetsWithoutRoom_ > 0 && sheetsWithBars_ == 0) {
        addBarSheet();
    }
    printer_->endDoc();
}

void CheckBarSurface::deviceAbortDoc() {
    printer_->abortDoc();
}

}  // namespace quorvel
