// The graduation's outputs by the file's ending, for the graduation window and the command line
// alike: the thickness chart as a page file (PDF, SVG) or its lines (DXF), the table (CSV) or
// the hollowed plate's solid (STL).
#pragma once

#include <QString>
#include <string>

#include "graduation/graduated_design.h"
#include "graduation/measured_thickness.h"
#include "surfaces/plate_map_output.h"

namespace quorvel {

// The chart's contours every `interval` mm, with the measured thicknesses marked on its pages
// when there are any; the table's and the solid's grid is output's.
// Throws FileError when the file cannot be written; nothing is left behind then.
void writeGraduationOutput(const QString& path, const GraduatedDesign& design,
                           const std::string& title, double interval, const PlateMapOutput& output,
                           const ThicknessComparison* measured = nullptr);

}  // namespace quorvel
