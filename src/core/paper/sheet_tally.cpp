// Counting a Print's sheets on a surface that measures and keeps nothing.
#include "paper/sheet_tally.h"

#include <exception>
#include <memory>
#include <string>
#include <variant>

#include "ports/headless_dialogs.h"

namespace quorvel {
namespace {

// What a counted print leaves behind. countPrintedSheets owns it and the surface writes to it by
// reference, so the counts can still be read once the print has dropped its surface.
struct Tally {
    int limit = 0;
    int newPages = 0;
    bool ended = false;
    bool beyondLimit = false;
};

// Thrown out of the print, which drops its document as it does after any failing device.
struct SheetLimitReached : std::exception {
    const char* what() const noexcept override { return "more sheets than counted"; }
};

// Lets the real print command run unchanged: drawing is discarded, while text measures come from
// metrics, so a layout that depends on them comes out as it would there. It holds references to
// metrics and the tally, which must both outlive it.
class CountingSurface final : public DrawingSurface {
  public:
    CountingSurface(const DrawingSurface& metrics, const PrinterSheet& sheet, Tally& tally)
        : metrics_(metrics), width_(sheet.widthMm), height_(sheet.heightMm), tally_(tally) {
        startOnPaper(sheet.paper);
    }

  protected:
    // A printer correction shrinks the extent a page draws on, as it does on the printer.
    double deviceWidth() const override { return width_ / correction_.x; }
    double deviceHeight() const override { return height_ / correction_.y; }
    void deviceClear() override {}
    void deviceLine(double, double, double, double) override {}
    void deviceText(double, double, const std::string&) override {}
    double measureText(const std::string& text, double points) const override {
        return metrics_.textWidthAt(text, points);
    }
    double lineHeight(double points) const override { return metrics_.lineHeightAt(points); }
    void deviceSetting(const Setting& changed) override {
        // Of the settings only the correction alters the extent reported: 200 wide with a
        // correction of 1.02 becomes about 196.
        if (const auto* correction = std::get_if<PrinterCorrection>(&changed)) {
            correction_ = *correction;
        }
    }
    void deviceNewPage() override {
        // The first sheet needs no new page, so with a limit of 30 the 29th call starts sheet 30
        // and passes, and the 30th would start sheet 31 and throws.
        if (++tally_.newPages >= tally_.limit) {
            tally_.beyondLimit = true;
            throw SheetLimitReached();
        }
    }
    void deviceEndDoc() override { tally_.ended = true; }

  private:
    const DrawingSurface& metrics_;
    double width_;
    double height_;
    PrinterCorrection correction_;
    Tally& tally_;
};

}  // namespace

PrinterSheet sheetWithMargins(PaperSize paper) {
    const RectMm area = printableArea(paper);
    return {paper, paperTitle(paper), area.width, area.height};
}

std::optional<int> countPrintedSheets(const std::function<CommandOutcome(Dialogs&)>& print,
                                      const DrawingSurface& metrics, const PrinterSheet& sheet,
                                      int limit) {
    Tally tally;
    tally.limit = limit;
    HeadlessDialogs silent(
        nullptr, [&] { return std::make_unique<CountingSurface>(metrics, sheet, tally); },
        OpeningSheet{sheet, &metrics});
    const CommandOutcome outcome = print(silent);
    // Looked at before the outcome, because a print stopped by the limit does not complete and
    // would otherwise count as nothing.
    if (tally.beyondLimit) {
        return limit + 1;
    }
    if (outcome != CommandOutcome::Completed || !tally.ended) {
        return std::nullopt;
    }
    // One more than the page changes, for the sheet the document opens on.
    return tally.newPages + 1;
}

}  // namespace quorvel
