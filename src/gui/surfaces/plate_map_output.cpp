// Writing the plate map in the form its file name asks for.
#include "surfaces/plate_map_output.h"

#include <memory>
#include <optional>

#include "document/atomic_file.h"
#include "document/file_error.h"
#include "dxf/cut_file.h"
#include "plate/height_grid.h"
#include "plate/plate_map_print.h"
#include "plate/plate_solid.h"
#include "ports/headless_dialogs.h"
#include "surfaces/file_export.h"
#include "surfaces/plate_map_files.h"

namespace quorvel {

namespace {

// The map on the sheets of the chosen paper, as the window's Print makes it.
void writePdf(const QString& path, const PlateMap& map, const PlateMapOutput& output) {
    auto outcome = std::make_shared<FileOutcome>();
    HeadlessDialogs dialogs(nullptr, [&]() {
        return makePageFileSurface(path, FileFormat::Pdf, outcome, output.paper);
    });
    printPlateMap(map, output.machine, dialogs);
    if (!outcome->written) {
        throw FileError(ErrorNumber::DeviceIoError,
                        outcome->error.isEmpty() ? standardDescription(ErrorNumber::DeviceIoError)
                                                 : outcome->error.toStdString());
    }
}

}  // namespace

bool isPlateMapOutput(const QString& path) {
    const std::optional<FileFormat> format = fileFormatOf(path);
    return format && format != FileFormat::Bmp && format != FileFormat::Png;
}

void writePlateMapOutput(const QString& path, const PlateMap& map, const PlateMapOutput& output) {
    const std::string file = path.toStdString();
    const std::optional<FileFormat> format = fileFormatOf(path);
    if (format == FileFormat::Csv) {
        const HeightGrid grid = sampleHeights(map.plate, output.gridStep);
        writeFileAtomically(file, [&](std::FILE* out) { return writeHeightGridCsv(out, grid); });
    } else if (format == FileFormat::Stl) {
        const auto solid = plateSolid(sampleHeights(map.plate, output.gridStep));
        writeFileAtomically(file, binaryStl(solid, "Quorvel plate " + map.title + ", mm"));
    } else if (format == FileFormat::Dxf) {
        writeCutFile(file, plateMapDrawing(map), DxfVersion::R2000);
    } else if (format == FileFormat::Pdf) {
        writePdf(path, map, output);
    } else {
        writePlateMapFile(path, map);
    }
}

}  // namespace quorvel
