// Cost of fitting every station of a six-row design to measured points, height and width too.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "measured/arch_fit.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

void BM_FitSixStationsWithSize(benchmark::State& state) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    doc.insertExtraArch(150.0);
    // Each station measured every 5 mm from a plate 1 mm lower and narrower, shape factor 1.3.
    MeasuredArches measured;
    for (int slot = 0; slot < doc.rowCount(); ++slot) {
        StationArch truth = StationArch::fromRow(doc.row(slot));
        truth.shapeFactor = 1.3;
        truth.archHeight -= 1.0;
        truth.archWidth -= 1.0;
        for (double y = -std::floor(truth.halfSpan() / 5) * 5; y <= truth.halfSpan(); y += 5) {
            measured.points.push_back({doc.row(slot).rowId, y, truth.heightAt(y), 0});
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(fitDesign(doc, measured, true));
    }
}
BENCHMARK(BM_FitSixStationsWithSize)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
