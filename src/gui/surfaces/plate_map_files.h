// The plate map as a page file: an SVG sheet of the map's own size at true size, or a PDF of
// sheets that tile it.
#pragma once

#include <QString>

#include "plate/plate_map.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// Throws FileError when the file cannot be written; nothing is left behind then.
void writePlateMapFile(const QString& path, const PlateMap& map, PaperSize paper);

}  // namespace quorvel
