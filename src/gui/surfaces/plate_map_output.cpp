// Writing the plate map in the form its file name asks for.
#include "surfaces/plate_map_output.h"

#include <cmath>
#include <memory>
#include <optional>

#include "document/atomic_file.h"
#include "document/file_error.h"
#include "document/number_format.h"
#include "export/cut_file.h"
#include "places/dxf_module.h"
#include "plate/height_grid.h"
#include "plate/height_map.h"
#include "plate/plate_map_print.h"
#include "plate/plate_solid.h"
#include "ports/headless_dialogs.h"
#include "surfaces/file_export.h"
#include "surfaces/file_name_text.h"
#include "surfaces/plate_map_files.h"

namespace quorvel {

namespace {

// The map on the sheets of the chosen paper, as the window's Print makes it.
void writePdf(const QString& path, const PlateMap& map, const PlateMapOutput& output) {
    // Shared with the surface the callback makes, as printPlateMap's own result is not looked at:
    // a failed write shows only here, and is read once the printing has returned.
    auto outcome = std::make_shared<FileOutcome>();
    HeadlessDialogs dialogs(nullptr, [&]() {
        return makePageFileSurface(path, FileFormat::Pdf, outcome, output.paper);
    });
    printPlateMap(map, output.machine, dialogs);
    if (!outcome->written) {
        // An outcome without words of its own is told in the standard description of the device
        // error.
        throw FileError(ErrorNumber::DeviceIoError,
                        outcome->error.isEmpty() ? standardDescription(ErrorNumber::DeviceIoError)
                                                 : bytesOfText(outcome->error));
    }
}

// The solid fitted to its facets, straight into the file.
PlateMapWritten writeStl(const std::string& file, const PlateMap& map, SolidRequest request,
                         WorkProgress& progress) {
    // The search for the finest top that fits takes most of the time; the write the rest.
    StageProgress fitting(progress, 0.0, 0.7);
    const MapSolid fitted = fitMapSolid(map.plate, request, fitting);
    // No solid is a refusal, not an error: its message goes back before the file is touched, so a
    // file already at that path stays as it was.
    if (!fitted.solid) {
        return {fitted.message, {}};
    }
    const PlateSolid& solid = *fitted.solid;
    writeFileAtomically(file, [&](std::FILE* out) {
        StageProgress writing(progress, 0.7, 1.0);
        return writeBinaryStl(out, solid, "Quorvel plate " + map.title + ", mm", writing);
    });
    // The deviation is rounded up to whole thousandths, so the distance told is not smaller than
    // the one found: 0.0121 mm is 12.1 thousandths, becomes 13 and reads 0.013.
    return {{},
            "Solid: " + std::to_string(solid.facets()) + " facets; its top lies within " +
                shortValueText(std::ceil(solid.deviation() * 1000.0) / 1000.0, 3) +
                " mm of the surface at every point of the " + shortValueText(solid.step(), 3) +
                " mm grid"};
}

}  // namespace

// False for an ending that names no format, and for png too, although writePlateMapOutput writes
// one: a caller that offers the height map has to let png through itself.
bool isPlateMapOutput(const QString& path) {
    const std::optional<FileFormat> format = fileFormatOf(path);
    return format && format != FileFormat::Bmp && format != FileFormat::Png;
}

// The ending alone picks the writer. Only the STL branch uses progress or can return a refusal.
// The last branch takes whatever is left as SVG, an unknown ending or bmp included, so callers ask
// isPlateMapOutput first.
PlateMapWritten writePlateMapOutput(const QString& path, const PlateMap& map,
                                    const PlateMapOutput& output, SolidRequest solid,
                                    WorkProgress& progress) {
    const std::string file = bytesOfText(path);
    const std::optional<FileFormat> format = fileFormatOf(path);
    if (format == FileFormat::Csv) {
        const HeightGrid grid = sampleHeights(map.plate, output.gridStep);
        writeFileAtomically(file, [&](std::FILE* out) { return writeHeightGridCsv(out, grid); });
    } else if (format == FileFormat::Stl) {
        // The request came by value, so the output's grid replaces the step in this copy only.
        solid.step = output.gridStep;
        return writeStl(file, map, solid, progress);
    } else if (format == FileFormat::Png) {
        // One layout serves both the picture and the summary, so the summary describes the picture
        // that was written.
        const HeightMapLayout layout = heightMapLayout(map.plate, output.gridStep);
        writeFileAtomically(
            file, [&](std::FILE* out) { return writeHeightMapPng(out, map.plate, layout); });
        return {{}, heightMapSummary(layout)};
    } else if (format == FileFormat::Dxf) {
        writeCutFile(file, plateMapDrawing(map), DxfVersion::R2000, cutDrawingDxfFromModule);
    } else if (format == FileFormat::Pdf) {
        writePdf(path, map, output);
    } else {
        writePlateMapFile(path, map);
    }
    // Both texts empty: the file is written and there is nothing to tell.
    return {};
}

}  // namespace quorvel
