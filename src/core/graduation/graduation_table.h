// The hollowed plate as a table for other programs: "x_mm,y_mm,outside_mm,inside_mm,thickness_mm",
// one line for each grid node inside the outline.
#pragma once

#include <cstdio>

#include "graduation/graduated_design.h"

namespace quorvel {

// A finer grid would make a table of hundreds of millions of lines.
inline constexpr double kMinGraduationGrid = 0.25;
inline constexpr double kDefaultGraduationGrid = 1.0;

// Written straight to the file as it is worked out; false when the file took less than all.
bool writeGraduationTable(std::FILE* file, const GraduatedDesign& design, double step);

}  // namespace quorvel
