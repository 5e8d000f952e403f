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
    enum class Keep { BoundsOnly, EveryBox };

    // metrics measures the texts; extent is what scaleWidth and scaleHeight report.
    MeasuringSurface(const DrawingSurface& metrics, SizeMm extent, Keep keep = Keep::BoundsOnly);

    // With Keep::EveryBox, every line's and text's box in drawing order; a text's box is its
    // width by one line.
    const std::vector<RectMm>& boxes() const { return boxes_; }
    // With Keep::EveryBox, the texts' boxes alone.
    const std::vector<RectMm>& textBoxes() const { return textBoxes_; }
    // The box around everything drawn; nothing when nothing was.
    std::optional<RectMm> bounds() const { return bounds_; }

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
    void add(const RectMm& box);

    const DrawingSurface& metrics_;
    SizeMm extent_;
    Keep keep_;
    std::vector<RectMm> boxes_;
    std::vector<RectMm> textBoxes_;
    std::optional<RectMm> bounds_;
};

// The smallest rectangle holding both.
RectMm unite(const RectMm& a, const RectMm& b);

}  // namespace quorvel
