// A design with its graduation, built and checked once for every output: the plate, its
// thickness field, the hollowed plate and its weight.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/arching_document.h"
#include "graduation/graduated_plate.h"
#include "plate/height_grid.h"
#include "plate/plate_map.h"

namespace quorvel {

// The chart's contour intervals, 0.25 mm unless another is chosen.
inline constexpr double kChartIntervals[] = {0.1, 0.25, 0.5};
inline constexpr double kDefaultChartInterval = 0.25;

struct GraduatedDesign {
    std::unique_ptr<PlateSurface> plate;  // held apart, so the field's view of it stays put
    std::unique_ptr<ThicknessField> field;
    PlateShape shape;
    double volume = 0.0;  // cubic millimetres
    double grams = 0.0;

    const Graduation& graduation() const { return field->graduation(); }
};

struct GraduationBuild {
    std::optional<GraduatedDesign> design;
    std::string message;  // why there is none, naming the zone or the value
    std::vector<std::string> warnings;
};

GraduationBuild buildGraduatedDesign(const ArchingDocument& doc, const Graduation& graduation,
                                     std::optional<PlateOutline> outline = {});

// Why the table or the solid on a grid of `step` would be too large for this plate (the number
// of points, and the finest grid it takes); nothing when it is not.
std::optional<std::string> graduationGridRefusal(const GraduatedDesign& design, double step);

// "Top: 63 g at 0.40 g/cm3".
std::string weightText(const Graduation& graduation, double grams);

// The thickness field on the height grid's nodes (the edge's thickness outside the outline), at
// `step`, or coarser on a plate so large that the step would ask for millions of nodes.
HeightGrid thicknessGrid(const GraduatedDesign& design, double step);

// The thickness chart as a map of the plate: its contours are thicknesses, every `interval`
// millimetres, and its title carries the weight.
PlateMap thicknessChart(const GraduatedDesign& design, const std::string& title, double interval);

}  // namespace quorvel
