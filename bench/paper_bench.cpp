// Cost of the paper model on a print: a violin's pages, which fit and are never tiled, against
// the planning alone, a cello, tiled across sheets, on letter, and the window's count of both
// Prints' sheets. Every page keeps its check bars, as it prints.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "crossarch/cross_arch_commands.h"
#include "longarch/long_arch_commands.h"
#include "null_surface.h"
#include "paper/paper.h"
#include "paper/sheet_tally.h"
#include "ports/headless_dialogs.h"
#include "support/cello_design.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// Landscape letter's printable area.
constexpr double kLetterWidth = 266.7;
constexpr double kLetterHeight = 203.2;

void printOn(const ArchingDocument& doc, benchmark::State& state,
             CommandOutcome (*print)(const ArchingDocument&, Dialogs&)) {
    HeadlessDialogs dialogs(
        nullptr, [] { return std::make_unique<bench::NullSurface>(kLetterWidth, kLetterHeight); });
    for (auto _ : state) {
        benchmark::DoNotOptimize(print(doc, dialogs));
    }
}

// The whole print of a violin page: its rows measured, found to fit, drawn as designed, and
// the check bars placed where nothing else comes.
void BM_ViolinCrossArchPrint(benchmark::State& state) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    printOn(doc, state, printCrossArches);
}
BENCHMARK(BM_ViolinCrossArchPrint)->Unit(benchmark::kMicrosecond);

// The violin's long arch in its strips, with its check bars.
void BM_ViolinLongArchPrint(benchmark::State& state) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    printOn(doc, state, printLongArchCommand);
}
BENCHMARK(BM_ViolinLongArchPrint)->Unit(benchmark::kMicrosecond);

// What tiling adds to that page: the rows measured to find that none needs more sheets.
void BM_ViolinSheetPlan(benchmark::State& state) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    bench::NullSurface metrics(kLetterWidth, kLetterHeight);
    const RectMm area = printableArea(PaperSize::Letter);
    for (auto _ : state) {
        benchmark::DoNotOptimize(crossArchSheetCount(doc, metrics, {area.width, area.height}));
    }
}
BENCHMARK(BM_ViolinSheetPlan)->Unit(benchmark::kMicrosecond);

// A cello on letter: every row tiled onto two sheets, with the assembly sheet, each with its
// check bars.
void BM_CelloCrossArchPrint(benchmark::State& state) {
    ArchingDocument doc;
    test::loadCelloPlate(doc);
    printOn(doc, state, printCrossArches);
}
BENCHMARK(BM_CelloCrossArchPrint)->Unit(benchmark::kMicrosecond);

// The window's sheet-count notes after a change: both Prints run on sheets that only count,
// check bars on as they are by default.
void BM_SheetCountNotes(benchmark::State& state, void (*load)(ArchingDocument&)) {
    ArchingDocument doc;
    load(doc);
    bench::NullSurface metrics(kLetterWidth, kLetterHeight);
    const PrinterSheet letter = sheetWithMargins(PaperSize::Letter);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            countPrintedSheets([&](Dialogs& d) { return printCrossArches(doc, d); }, metrics,
                               letter, kMostSheetsCounted));
        benchmark::DoNotOptimize(
            countPrintedSheets([&](Dialogs& d) { return printLongArchCommand(doc, d); }, metrics,
                               letter, kMostSheetsCounted));
    }
}
BENCHMARK_CAPTURE(BM_SheetCountNotes, violin, test::loadWorkedExample)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SheetCountNotes, cello, test::loadCelloPlate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
