// Choosing the cut file's writer by suffix and replacing the file in one piece.
#include "dxf/cut_file.h"

#include <algorithm>
#include <cctype>

#include "document/atomic_file.h"
#include "document/file_error.h"
#include "export/cut_svg.h"

namespace quorvel {

std::optional<CutFileFormat> cutFileFormat(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t separator = path.find_last_of("/\\");
    // A dot before the last separator belongs to a folder: in "plates.v2/cut" the dot is at 6 and
    // the separator at 9, so there is no suffix. A trailing dot gives an empty suffix, which
    // matches neither format.
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) {
        return std::nullopt;
    }
    std::string suffix = path.substr(dot + 1);
    // The unsigned char parameter keeps bytes above 0x7F from reaching tolower as negative values,
    // which is undefined.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (suffix == "dxf") {
        return CutFileFormat::Dxf;
    }
    if (suffix == "svg") {
        return CutFileFormat::Svg;
    }
    return std::nullopt;
}

void writeCutFile(const std::string& path, const CutDrawing& drawing, DxfVersion version) {
    const auto format = cutFileFormat(path);
    if (!format) {
        throw FileError(ErrorNumber::BadFileName);
    }
    // The whole text is built before the writer is called; version matters only for DXF.
    writeFileAtomically(path, *format == CutFileFormat::Dxf ? cutDrawingDxf(drawing, version)
                                                            : cutDrawingSvg(drawing));
}

}  // namespace quorvel
