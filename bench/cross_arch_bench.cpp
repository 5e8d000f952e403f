// Cost of the cross-arch geometry and of the core's share of one Draw command.
#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "crossarch/cross_arch_commands.h"
#include "crossarch/cross_arch_profile.h"
#include "null_surface.h"
#include "ports/headless_dialogs.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

// The worked example's five rows and an extra arch above them.
void loadSixRows(ArchingDocument& doc) {
    test::loadWorkedExample(doc);
    const std::array<const char*, kColumnCount> extra = {"330", "14", "140", "8", "1.5", "4", "1"};
    for (int c = 0; c < kColumnCount; ++c) {
        doc.setRowText(5, static_cast<Column>(c), extra[c]);
    }
    doc.setRowName(5, "Extra Arch");
    doc.setExtraArchPresent(true);
}

// Six rows' profiles built and sampled as a Draw samples them: arch and both edge zones.
void BM_SixCrossArchProfilesSampled(benchmark::State& state) {
    ArchingDocument doc;
    loadSixRows(doc);
    for (auto _ : state) {
        for (int i = 0; i < doc.rowCount(); ++i) {
            const CrossArchProfile a(doc.row(i));
            for (const ArchSample& sample : archSamples(ArchSweep::Whole)) {
                ArchPoint p = a.archPoint(sample);
                benchmark::DoNotOptimize(p);
            }
            for (EdgeSide side : {EdgeSide::Left, EdgeSide::Right}) {
                const float start = side == EdgeSide::Left ? 0.0f : a.width() / 2.0f;
                for (float u : edgeZoneSamples(a, side, start, 2.0f).offsets) {
                    float z = a.edgeRise(u);
                    benchmark::DoNotOptimize(z);
                }
            }
        }
    }
}
BENCHMARK(BM_SixCrossArchProfilesSampled)->Unit(benchmark::kMicrosecond);

// The core's share of one Draw into a 1600 x 1000 picture: every call, no pixels.
void BM_DrawCrossArchesNullSurface(benchmark::State& state) {
    ArchingDocument doc;
    loadSixRows(doc);
    doc.setCrossArchMode(state.range(0) == 0 ? CrossArchMode::Full : CrossArchMode::Half);
    // A picture as a 96 dpi screen measures it.
    bench::NullSurface picture(1600 * 25.4 / 96, 1000 * 25.4 / 96);
    HeadlessDialogs dialogs;
    const std::function<void()> noEvents;
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawCrossArches(doc, picture, dialogs, noEvents));
    }
}
BENCHMARK(BM_DrawCrossArchesNullSurface)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
