// The plate map as one SVG sheet of the map's own size, at true size. (On paper it is printed
// on sheets that tile it: plate/plate_map_print.h.)
#pragma once

#include <QString>

#include "plate/plate_map.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// Throws FileError when the file cannot be written; nothing is left behind then.
void writePlateMapFile(const QString& path, const PlateMap& map);

}  // namespace quorvel
