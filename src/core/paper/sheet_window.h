// One sheet of a tiled drawing: the drawing routine draws in drawing coordinates, and the part
// this sheet shows reaches the sheet, moved to the sheet's printable area and cut at its edges.
#pragma once

#include <vector>

#include "paper/sheet_grid.h"
#include "ports/drawing_surface.h"

namespace quorvel {

class SheetWindow final : public DrawingSurface {
  public:
    // sheet must outlive the window; drawingSize is what scaleWidth and scaleHeight report to
    // the routine; the joints' trim lines say which sheet shows what the sheets repeat. Pen,
    // font and colour settings go on to the sheet.
    SheetWindow(DrawingSurface& sheet, const SheetGrid& grid, int row, int column,
                SizeMm drawingSize, std::vector<SheetJoint> joints = {});

  protected:
    double deviceWidth() const override { return drawingSize_.width; }
    double deviceHeight() const override { return drawingSize_.height; }
    void deviceClear() override {}
    void deviceLine(double x1, double y1, double x2, double y2) override;
    // A text goes on one sheet: of those that hold all of it, the one that shows its middle
    // once the sheets are trimmed and laid together (a text in an overlap printed on both would
    // stand twice); one that no sheet holds whole goes on the sheet holding most of it, moved
    // inside that sheet.
    void deviceText(double x, double y, const std::string& text) override;
    double measureText(const std::string& text, double points) const override;
    double lineHeight(double points) const override;
    void deviceSetting(const Setting& changed) override;

  private:
    bool holdsMostOf(const RectMm& box) const;
    bool showsWhole(const RectMm& box) const;

    DrawingSurface& sheet_;
    SheetGrid grid_;
    int row_;
    int column_;
    RectMm area_;
    SizeMm drawingSize_;
    std::vector<SheetJoint> joints_;
};

}  // namespace quorvel
