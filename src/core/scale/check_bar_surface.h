// A printed page that adds the check bars to each of its sheets: everything the drawing
// routines draw goes on to the printer and is remembered, and when the sheet ends the bars go
// where nothing else came, or over the curves of a sheet drawn full. A sheet with no room even
// so keeps its drawing whole and is checked by the bars of the print's other sheets; only a
// document whose every sheet is such ends with one more sheet that carries the bars alone.
#pragma once

#include <memory>

#include "ports/drawing_surface.h"
#include "scale/check_bars.h"

namespace quorvel {

class CheckBarSurface final : public DrawingSurface {
  public:
    explicit CheckBarSurface(std::unique_ptr<DrawingSurface> printer);

  protected:
    double deviceWidth() const override { return printer_->scaleWidth(); }
    double deviceHeight() const override { return printer_->scaleHeight(); }
    void deviceClear() override;
    void deviceLine(double x1, double y1, double x2, double y2) override;
    void deviceText(double x, double y, const std::string& text) override;
    double measureText(const std::string& text, double points) const override;
    double lineHeight(double points) const override;
    void deviceSetting(const Setting& changed) override;
    void deviceNewPage() override;
    void deviceEndDoc() override;
    void deviceAbortDoc() override;

  private:
    // Puts the bars on the sheet drawn so far and starts remembering the next one.
    void finishSheet();
    // Bars on a sheet of their own, for sheets that had no room for them.
    void addBarSheet();

    std::unique_ptr<DrawingSurface> printer_;
    PrinterCorrection correction_;
    SheetContent sheet_;
    int sheetsWithoutRoom_ = 0;
    int sheetsWithBars_ = 0;
};

}  // namespace quorvel
