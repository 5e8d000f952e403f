// Writing the plate map in the form its file name asks for.
#include "surfaces/plate_map_output.h"

#include <optional>

#include "document/atomic_file.h"
#include "dxf/cut_file.h"
#include "plate/height_grid.h"
#include "plate/plate_solid.h"
#include "surfaces/file_export.h"
#include "surfaces/plate_map_files.h"

namespace quorvel {

bool isPlateMapOutput(const QString& path) {
    const std::optional<FileFormat> format = fileFormatOf(path);
    return format && format != FileFormat::Bmp && format != FileFormat::Png;
}

void writePlateMapOutput(const QString& path, const PlateMap& map, const PlateMapOutput& output) {
    const std::string file = path.toStdString();
    const std::optional<FileFormat> format = fileFormatOf(path);
    if (format == FileFormat::Csv) {
        writeFileAtomically(file, heightGridCsv(sampleHeights(map.plate, output.gridStep)));
    } else if (format == FileFormat::Stl) {
        const auto solid = plateSolid(sampleHeights(map.plate, output.gridStep));
        writeFileAtomically(file, binaryStl(solid, "Quorvel plate " + map.title + ", mm"));
    } else if (format == FileFormat::Dxf) {
        writeCutFile(file, plateMapDrawing(map), DxfVersion::R2000);
    } else {
        writePlateMapFile(path, map, output.paper);
    }
}

}  // namespace quorvel
