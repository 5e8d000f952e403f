// A surface that draws nothing and keeps the box of everything drawn on it, measured with
// another surface's text metrics: layouts are planned by drawing them once here.
#pragma once

#include <optional>
#include <vector>

#include "paper/paper.h"
#include "ports/drawing_surface.h"

namespace quorvel {

class MeasuringSurface final : public DrawingSurface {
  public:
    // metrics measures the texts; extent is what scaleWidth and scaleHeight report.
    MeasuringSurface(const DrawingSurface& metrics, SizeMm extent);

    // Every line's and text's box in drawing order; a text's box is its width by one line.
    const std::vector<RectMm>& boxes() const { return boxes_; }
    // The box around all of them; nothing when nothing was drawn.
    std::optional<RectMm> bounds() const;
    // The box around the items from index `first` on.
    std::optional<RectMm> boundsFrom(std::size_t first) const;
    // The text boxes alone.
    const std::vector<RectMm>& textBoxes() const { return texts_; }

  protected:
    double deviceWidth() const override { return extent_.width; }
    double deviceHeight() const override { return extent_.height; }
    void deviceClear() override {}
    void deviceLine(double x1, double y1, double x2, double y2) override;
    void deviceText(double x, double y, const std::string& text) override;
    double measureText(const std::string& text, double points) const override;
    double lineHeight(double points) const override;
    void deviceSetting(const Setting&) override {}

  private:
    const DrawingSurface& metrics_;
    SizeMm extent_;
    std::vector<RectMm> boxes_;
    std::vector<RectMm> texts_;
};

// The smallest rectangle holding both.
RectMm unite(const RectMm& a, const RectMm& b);

}  // namespace quorvel
