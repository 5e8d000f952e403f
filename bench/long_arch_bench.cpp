// Time of the long-arch print sequence, with both end searches finding their radius and with
// both running to the pass limit.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "document/arching_document.h"
#include "longarch/long_arch_profile.h"
#include "support/worked_example_design.h"

namespace {

using quorvel::ArchingDocument;
using quorvel::Column;
using quorvel::Field;

// The 356 mm violin plate of the worked example.
ArchingDocument violin() {
    ArchingDocument doc;
    quorvel::test::loadWorkedExample(doc);
    return doc;
}

void runSequence(benchmark::State& state, const ArchingDocument& doc) {
    for (auto _ : state) {
        quorvel::LongArchProfile profile(doc, quorvel::Precision::Paper);
        auto seq = profile.longArchPrintPoints(1.0f);
        benchmark::DoNotOptimize(seq.x.data());
    }
}

void BM_LongArchPrintSequence(benchmark::State& state) {
    runSequence(state, violin());
}
BENCHMARK(BM_LongArchPrintSequence)->Unit(benchmark::kMicrosecond);

// End arch points as high as the edge: no rise, so neither search ever meets its slope.
void BM_LongArchPrintSequenceSearchLimit(benchmark::State& state) {
    ArchingDocument doc = violin();
    doc.setRowText(0, Column::ArchHeight, "4");
    doc.setRowText(4, Column::ArchHeight, "4");
    runSequence(state, doc);
}
BENCHMARK(BM_LongArchPrintSequenceSearchLimit)->Unit(benchmark::kMicrosecond);

// End slopes steeper than any end arc reaches: both searches walk the whole limit.
void BM_LongArchPrintSequenceSteepEnds(benchmark::State& state) {
    ArchingDocument doc = violin();
    doc.setText(Field::SlopeLowerBout, "20");
    doc.setText(Field::SlopeUpperBout, "20");
    runSequence(state, doc);
}
BENCHMARK(BM_LongArchPrintSequenceSteepEnds)->Unit(benchmark::kMicrosecond);

}  // namespace
