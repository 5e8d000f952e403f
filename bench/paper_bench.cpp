// Cost of the paper model on a cross-arch print: a violin page, which fits and is never tiled,
// against the planning alone, and a cello, tiled across sheets, on letter.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "crossarch/cross_arch_commands.h"
#include "paper/paper.h"
#include "ports/headless_dialogs.h"
#include "support/cello_design.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// Landscape letter's printable area; measures text as the tests do and throws every call away.
class NullPage final : public DrawingSurface {
  protected:
    double deviceWidth() const override { return 266.7; }
    double deviceHeight() const override { return 203.2; }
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
};

void printOn(const ArchingDocument& doc, benchmark::State& state) {
    HeadlessDialogs dialogs(nullptr, [] { return std::make_unique<NullPage>(); });
    for (auto _ : state) {
        benchmark::DoNotOptimize(printCrossArches(doc, dialogs));
    }
}

// The whole print of a violin page: its rows measured, found to fit, and drawn as designed.
void BM_ViolinCrossArchPrint(benchmark::State& state) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    test::withoutCheckBars(doc);
    printOn(doc, state);
}
BENCHMARK(BM_ViolinCrossArchPrint)->Unit(benchmark::kMicrosecond);

// What tiling adds to that page: the rows measured to find that none needs more sheets.
void BM_ViolinSheetPlan(benchmark::State& state) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    NullPage metrics;
    const RectMm area = printableArea(PaperSize::Letter);
    for (auto _ : state) {
        benchmark::DoNotOptimize(crossArchSheetCount(doc, metrics, {area.width, area.height}));
    }
}
BENCHMARK(BM_ViolinSheetPlan)->Unit(benchmark::kMicrosecond);

// A cello on letter: every row tiled onto two sheets, with the assembly sheet.
void BM_CelloCrossArchPrint(benchmark::State& state) {
    ArchingDocument doc;
    test::loadCelloPlate(doc);
    test::withoutCheckBars(doc);
    printOn(doc, state);
}
BENCHMARK(BM_CelloCrossArchPrint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
