// Writing the plate map in the form its file name asks for.
#include "surfaces/plate_map_output.h"

#include <QFileInfo>

#include "document/atomic_file.h"
#include "dxf/cut_file.h"
#include "plate/height_grid.h"
#include "plate/plate_solid.h"
#include "surfaces/plate_map_files.h"

namespace quorvel {
namespace {

QString endingOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

}  // namespace

bool isPlateMapOutput(const QString& path) {
    const QString ending = endingOf(path);
    return ending == "pdf" || ending == "svg" || ending == "dxf" || ending == "csv" ||
           ending == "stl";
}

void writePlateMapOutput(const QString& path, const PlateMap& map, const PlateMapOutput& output) {
    const std::string file = path.toStdString();
    const QString ending = endingOf(path);
    if (ending == "csv") {
        writeFileAtomically(file, heightGridCsv(sampleHeights(map.plate, output.gridStep)));
    } else if (ending == "stl") {
        const auto solid = plateSolid(sampleHeights(map.plate, output.gridStep));
        writeFileAtomically(file, binaryStl(solid, "Quorvel plate " + map.title + ", mm"));
    } else if (ending == "dxf") {
        writeCutFile(file, plateMapDrawing(map), DxfVersion::R2000);
    } else {
        writePlateMapFile(path, map, output.paper);
    }
}

}  // namespace quorvel
