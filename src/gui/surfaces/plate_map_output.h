// The plate map's outputs by the file's ending, for the map window and the command line alike:
// the map as a page file (PDF, SVG), its contours as polylines (DXF), the height grid (CSV) or
// the solid (STL), or the height map (PNG).
#pragma once

#include <QString>
#include <string>

#include "document/machine_settings.h"
#include "plate/plate_map.h"
#include "plate/plate_solid.h"
#include "ports/drawing_surface.h"
#include "ports/work_progress.h"

namespace quorvel {

struct PlateMapOutput {
    PaperSize paper = PaperSize::Letter;  // the sheets a PDF is tiled on
    double gridStep = 1.0;                // the CSV's and the STL's grid, millimetres
    MachineSettings machine;              // a PDF's printer correction and check bars
};

// What writing the map said: why nothing was written, or what the file holds where the
// command line tells it (the solid's facets and how near it keeps to the surface).
struct PlateMapWritten {
    std::string refusal;
    std::string summary;
};

// The endings the map is written as: pdf, svg, dxf, csv or stl (and, from the command line, a
// png height map).
bool isPlateMapOutput(const QString& path);

// Throws FileError when the file cannot be written; nothing is left behind then.
// `solid` shapes an STL (its grid is the output's); the window takes the defaults. An STL
// tells `progress` how far it is and stops at its next check once asked (WorkCancelled),
// leaving nothing behind.
PlateMapWritten writePlateMapOutput(const QString& path, const PlateMap& map,
                                    const PlateMapOutput& output, SolidRequest solid = {},
                                    WorkProgress& progress = noProgress());

}  // namespace quorvel
