// Cost of the whole-plate surface on a 0.5 mm grid, of its contours at 1 mm and of its solid.
#include <benchmark/benchmark.h>

#include "plate/contours.h"
#include "plate/height_grid.h"
#include "plate/plate_solid.h"
#include "plate/plate_surface.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

PlateSurface violinPlate() {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    return *PlateSurface::build(doc).surface;
}

void BM_PlateSurfaceGrid(benchmark::State& state) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    for (auto _ : state) {
        const PlateSurface plate = *PlateSurface::build(doc).surface;
        benchmark::DoNotOptimize(sampleHeights(plate, 0.5));
    }
}
BENCHMARK(BM_PlateSurfaceGrid)->Unit(benchmark::kMicrosecond);

// The surface on its 0.5 mm grid and the lines traced on it.
void BM_PlateContours(benchmark::State& state) {
    const PlateSurface plate = violinPlate();
    for (auto _ : state) {
        benchmark::DoNotOptimize(traceContours(plate, 0.5, 1.0));
    }
}
BENCHMARK(BM_PlateContours)->Unit(benchmark::kMicrosecond);

// The map's solid at the default grid and facets: the grid sampled, its errors settled, the
// tolerance fitted and every facet made.
void BM_PlateSolidFitted(benchmark::State& state) {
    const PlateSurface plate = violinPlate();
    for (auto _ : state) {
        const MapSolid fitted = fitMapSolid(plate, SolidRequest{});
        std::size_t facets = 0;
        fitted.solid->eachTriangle([&](const Triangle&) { ++facets; });
        benchmark::DoNotOptimize(facets);
    }
}
BENCHMARK(BM_PlateSolidFitted)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorvel
