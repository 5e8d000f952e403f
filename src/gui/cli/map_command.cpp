// The plate map from the command line, through the same builders as the map window.
#include "cli/map_command.h"

#include <QFileInfo>

#include "cli/command_output.h"
#include "document/atomic_file.h"
#include "dxf/cut_file.h"
#include "plate/height_grid.h"
#include "plate/plate_map.h"
#include "plate/plate_solid.h"
#include "surfaces/plate_map_files.h"

namespace quorvel {
namespace {

QString endingOf(const QString& path) {
    return QFileInfo(path).suffix().toLower();
}

void writeOrThrow(const CommandRequest& r, const PlateMap& map) {
    const std::string path = r.output.toStdString();
    const QString ending = endingOf(r.output);
    if (ending == "csv") {
        writeFileAtomically(path, heightGridCsv(sampleHeights(map.plate, r.gridStep)));
    } else if (ending == "stl") {
        const auto solid = plateSolid(sampleHeights(map.plate, r.gridStep));
        writeFileAtomically(path, binaryStl(solid, "Quorvel plate " + map.title + ", mm"));
    } else if (ending == "dxf") {
        writeCutFile(path, plateMapDrawing(map), DxfVersion::R2000);
    } else {
        writePlateMapFile(r.output, map, PaperSize::Letter);
    }
}

}  // namespace

bool isMapOutput(const QString& path) {
    const QString ending = endingOf(path);
    return ending == "pdf" || ending == "svg" || ending == "dxf" || ending == "csv" ||
           ending == "stl";
}

int runMap(const ArchingDocument& doc, const CommandRequest& r) {
    const PlateMapBuild built = buildPlateMap(doc, r.interval);
    if (!reportBuild(built.warnings, built.message, built.map.has_value())) {
        return 1;
    }
    return writeReportingFailure([&] { writeOrThrow(r, *built.map); });
}

}  // namespace quorvel
