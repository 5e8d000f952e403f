// Building a graduated design and its chart.
#include "graduation/graduated_design.h"

#include <cmath>
#include <cstdio>

#include "export/cut_card.h"
#include "plate/contours.h"
#include "plate/height_grid.h"

namespace quorvel {
namespace {

// The volume's steps: fine on a violin or a cello, coarser on a plate far larger, so the
// integral never takes more than a fraction of a second.
constexpr double kVolumeStep = 1.0;
constexpr double kMostVolumeSamples = 4e5;
// The chart's grid: a violin's at 0.5 mm, and no plate more than this many nodes.
constexpr double kMostGridNodes = 1.5e6;

double volumeStep(const PlateSurface& plate) {
    const double area = (plate.xMax() - plate.xMin()) * 2.0 * plate.outline().widest();
    return std::max(kVolumeStep, std::sqrt(area / kMostVolumeSamples));
}

}  // namespace

GraduationBuild buildGraduatedDesign(const ArchingDocument& doc, const Graduation& graduation,
                                     std::optional<PlateOutline> outline) {
    GraduationBuild result;
    if (auto why = checkGraduationValues(graduation)) {
        result.message = *why;
        return result;
    }
    PlateBuild built = PlateSurface::build(doc, std::move(outline));
    result.warnings = built.warnings;
    if (!built.surface) {
        result.message = built.message;
        return result;
    }
    const PlateSurface& surface = *built.surface;
    // What no template may exceed, no plate to hollow may either: the work grows with its area.
    if (!withinTemplateSize(surface.xMax() - surface.xMin()) ||
        !withinTemplateSize(2.0 * surface.outline().widest()) ||
        !withinTemplateSize(surface.highest())) {
        result.message = kTooLargeMessage;
        return result;
    }
    GraduatedDesign d;
    d.plate = std::make_unique<PlateSurface>(std::move(*built.surface));
    d.field = std::make_unique<ThicknessField>(*d.plate, graduation);
    std::array<double, kZones.size()> heights{};
    for (const ZoneCentre& c : d.field->zonePoints()) {
        heights[static_cast<std::size_t>(c.zone)] = d.plate->height(c.x, c.y);
    }
    if (auto why = checkGraduation(graduation, heights)) {
        result.message = *why;
        return result;
    }
    d.shape = graduatedPlate(*d.field);
    d.volume = plateVolume(d.shape, volumeStep(*d.plate));
    d.grams = plateWeight(d.volume, graduation.density);
    result.design = std::move(d);
    return result;
}

std::optional<std::string> graduationGridRefusal(const GraduatedDesign& design, double step) {
    const PlateSurface& plate = *design.plate;
    const double area = (plate.xMax() - plate.xMin()) * 2.0 * plate.outline().widest();
    const double points = area / (step * step);
    if (points <= kMostGridNodes) {
        return std::nullopt;
    }
    char text[160];
    std::snprintf(text, sizeof text,
                  "A grid of %g mm makes %.1f million points on this plate; choose a grid of at "
                  "least %.2f mm",
                  step, points / 1e6, std::ceil(std::sqrt(area / kMostGridNodes) * 100.0) / 100.0);
    return text;
}

std::string weightText(const Graduation& graduation, double grams) {
    char text[96];
    std::snprintf(text, sizeof text, "%s: %.0f g at %.2f g/cm3", plateKindName(graduation.kind),
                  grams, graduation.density);
    return text;
}

namespace {

// A grid step no finer than the most nodes a grid may hold.
double boundedStep(const PlateSurface& plate, double step) {
    const double area = (plate.xMax() - plate.xMin()) * 2.0 * plate.outline().widest();
    return std::max(step, std::sqrt(area / kMostGridNodes));
}

}  // namespace

HeightGrid thicknessGrid(const GraduatedDesign& design, double step) {
    const PlateSurface& plate = *design.plate;
    HeightGrid grid = sampleHeights(plate, boundedStep(plate, step));
    for (int i = 0; i < grid.nx; ++i) {
        for (int j = 0; j < grid.ny; ++j) {
            grid.z[grid.index(i, j)] = design.field->at(grid.x(i), grid.y(j));
        }
    }
    return grid;
}

PlateMap thicknessChart(const GraduatedDesign& design, const std::string& title, double interval) {
    const HeightField thickness = [&design](double x, double y) { return design.field->at(x, y); };
    const PlateSurface& plate = *design.plate;
    PlateMap chart{
        plate, interval,
        traceContours(thickness, plate.outline(), boundedStep(plate, kContourGridStep), interval),
        title + " thickness, " + weightText(design.graduation(), design.grams)};
    return chart;
}

}  // namespace quorvel
