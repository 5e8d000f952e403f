// A surface of a given size that measures text as the tests do and throws every call away: the
// benchmarks time the routines, not a device.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "ports/drawing_surface.h"

namespace quorvel::bench {

class NullSurface final : public DrawingSurface {
  public:
    NullSurface(double widthMm, double heightMm) : width_(widthMm), height_(heightMm) {}

  protected:
    double deviceWidth() const override { return width_; }
    double deviceHeight() const override { return height_; }
    void deviceClear() override {}
    void deviceLine(double x1, double y1, double x2, double y2) override {
        benchmark::DoNotOptimize(x1 + y1 + x2 + y2);
    }
    void deviceText(double, double, const std::string& text) override {
        benchmark::DoNotOptimize(text.data());
    }
    double measureText(const std::string& text, double points) const override {
        return static_cast<double>(text.size()) * 0.2 * points;
    }
    double lineHeight(double points) const override { return 1.2 * points * 25.4 / 72; }
    void deviceSetting(const Setting&) override {}

  private:
    double width_;
    double height_;
};

}  // namespace quorvel::bench
