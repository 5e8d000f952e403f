// A surface that passes everything on to another and keeps the box of each line and text drawn,
// in that surface's coordinates: a sheet's marks are then placed clear of what it holds.
#pragma once

#include <vector>

#include "paper/paper.h"
#include "ports/drawing_surface.h"

namespace quorvel {

class TracingSurface final : public DrawingSurface {
  public:
    // target must outlive the tracer; pen, font and colour go on to it.
    explicit TracingSurface(DrawingSurface& target);

    // Every line's and text's box in drawing order; a text's box is its width by one line.
    const std::vector<RectMm>& boxes() const { return boxes_; }

  protected:
    double deviceWidth() const override { return target_.scaleWidth(); }
    double deviceHeight() const override { return target_.scaleHeight(); }
    void deviceClear() override {}
    void deviceLine(double x1, double y1, double x2, double y2) override;
    void deviceText(double x, double y, const std::string& text) override;
    double measureText(const std::string& text, double points) const override;
    double lineHeight(double points) const override;
    void deviceSetting(const Setting& changed) override;

  private:
    DrawingSurface& target_;
    std::vector<RectMm> boxes_;
};

}  // namespace quorvel
