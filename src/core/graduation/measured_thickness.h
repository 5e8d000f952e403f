// Thicknesses measured on the hollowed plate with a calliper, as a maker writes them in a CSV
// file, and how far each lies from the thickness the plate is to have there.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graduation/graduated_design.h"

namespace quorvel {

struct MeasuredThickness {
    double x = 0.0;          // mm along the centre line from the lower end, as the table's x
    double y = 0.0;          // mm across from the centre line, negative to the left
    double thickness = 0.0;  // mm
    int line = 0;            // the file's line number, for messages
};

struct MeasuredThicknessRead {
    std::optional<std::vector<MeasuredThickness>> points;
    std::string error;  // names the line and the field when points is empty
};

// The header line "x_mm,y_mm,thickness_mm" and one point a line, read as the measured arches
// are (commas, or semicolons with a decimal point or comma); at least one point, each thicker
// than 0.
MeasuredThicknessRead parseMeasuredThicknessCsv(std::string_view text);
MeasuredThicknessRead readMeasuredThicknessCsv(const std::string& path);

struct ThicknessDeviation {
    MeasuredThickness measured;
    double planned = 0.0;    // the plate's thickness there, as the table gives it
    double deviation = 0.0;  // measured - planned: above 0 where wood is still to come off
};

struct ThicknessComparison {
    std::vector<ThicknessDeviation> points;
    double largest = 0.0;  // the largest deviation either way, mm
    double rms = 0.0;      // root mean square of the deviations, mm
};

struct ThicknessComparisonBuild {
    std::optional<ThicknessComparison> comparison;
    std::string message;  // names the line of a point that lies outside the plate
};

// Every point against the design; a point outside the plate's outline refuses the whole file,
// so a point measured on another plate or from the other end is never taken for a deviation.
ThicknessComparisonBuild compareMeasuredThickness(const GraduatedDesign& design,
                                                  const std::vector<MeasuredThickness>& points);

// "Measured thickness: largest 0.41 mm, rms 0.20 mm (24 points)".
std::string measuredThicknessLine(const ThicknessComparison& comparison);

// The chart with each measured point marked and its deviation beside it ("+0.12"), and the
// largest and rms deviations under its title.
void markMeasuredThickness(PlateMap& chart, const ThicknessComparison& comparison);

}  // namespace quorvel
