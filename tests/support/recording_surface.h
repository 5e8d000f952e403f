// Test surface: records every drawing call with its coordinates, with fixed text metrics.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ports/drawing_surface.h"

namespace quorvel::test {

struct RecordedCall {
    enum class Op { Clear, Line, Text, Setting, NewPage, EndDoc, AbortDoc };
    Op op;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Line: both ends; Text: x1, y1 top-left
    std::string text;                       // Text: the text
    double points = 0;                      // Text: the font size
    Setting setting{};                      // Setting: what was set, with its value
};

struct Recording {
    std::vector<RecordedCall> calls;

    std::vector<RecordedCall> lines() const;
    std::vector<RecordedCall> texts() const;
    // The settings of one kind (Pen, FontSize, Orientation, ...), in call order.
    template <typename Kind>
    std::vector<Kind> settings() const {
        std::vector<Kind> out;
        for (const auto& c : calls) {
            if (const auto* s = std::get_if<Kind>(&c.setting);
                s && c.op == RecordedCall::Op::Setting) {
                out.push_back(*s);
            }
        }
        return out;
    }
    const RecordedCall* findText(const std::string& text) const;
    bool ended() const;
    // The calls of each sheet, split at the new-page calls.
    std::vector<std::vector<RecordedCall>> sheets() const;
};

// Text metrics: each character is 0.2 mm per point wide; a line is 1.2 x the point size high.
class RecordingSurface final : public DrawingSurface {
  public:
    RecordingSurface(double widthMm, double heightMm,
                     std::shared_ptr<Recording> recording = std::make_shared<Recording>())
        : width_(widthMm), height_(heightMm), recording_(std::move(recording)) {}

    Recording& recording() { return *recording_; }
    std::shared_ptr<Recording> sharedRecording() const { return recording_; }

    static double charWidth(double points) { return 0.2 * points; }
    static double lineHeightFor(double points) { return 1.2 * points * 25.4 / 72.0; }

  protected:
    double deviceWidth() const override { return width_; }
    double deviceHeight() const override { return height_; }
    void deviceClear() override;
    void deviceLine(double x1, double y1, double x2, double y2) override;
    void deviceText(double x, double y, const std::string& text) override;
    double measureText(const std::string& text, double points) const override;
    double lineHeight(double points) const override { return lineHeightFor(points); }
    void deviceSetting(const Setting& changed) override;
    void deviceNewPage() override;
    void deviceEndDoc() override;
    void deviceAbortDoc() override;

  private:
    double width_;
    double height_;
    std::shared_ptr<Recording> recording_;
};

}  // namespace quorvel::test
