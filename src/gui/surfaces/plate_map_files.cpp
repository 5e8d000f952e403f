// Writing the plate map as a page file.
#include "surfaces/plate_map_files.h"

#include <cmath>

#include "document/file_error.h"
#include "surfaces/file_export.h"
#include "surfaces/file_name_text.h"
#include "surfaces/svg_layers.h"

namespace quorvel {
namespace {

// Ten dots to the millimetre: the picture's size in dots is then whole for any length in
// tenths, and its size on paper exact.
constexpr double kSvgDpi = 254.0;

void throwUnlessWritten(const FileOutcome& outcome) {
    if (!outcome.written) {
        throw FileError(ErrorNumber::DeviceIoError,
                        outcome.error.isEmpty() ? standardDescription(ErrorNumber::DeviceIoError)
                                                : bytesOfText(outcome.error));
    }
}

void writeSvg(const QString& path, const PlateMap& map) {
    PictureOptions picture;
    picture.dpi = kSvgDpi;
    picture.svgLayers = true;
    picture.pixels = QSize(static_cast<int>(std::ceil(plateMapWidth(map) * kSvgDpi / 25.4)),
                           static_cast<int>(std::ceil(plateMapHeight(map) * kSvgDpi / 25.4)));
    throwUnlessWritten(exportPicture(path, FileFormat::Svg, picture, [&](const PictureCanvas& c) {
        SvgLayerSurface surface(&c.device, c.sizeMm.width(), c.sizeMm.height(), c.scale);
        drawPlateMap(surface, map, MapPlacement{});
        return true;
    }));
}

}  // namespace

void writePlateMapFile(const QString& path, const PlateMap& map) {
    writeSvg(path, map);
}

}  // namespace quorvel
