// Choosing the cut file's writer by suffix and replacing the file in one piece.
#include "export/cut_file.h"

#include "document/atomic_file.h"
#include "document/file_error.h"
#include "export/cut_svg.h"

namespace quorvel {

std::optional<FileFormat> cutFileFormat(const std::string& path) {
    const std::optional<FileFormat> format = fileFormatOf(path);
    if (format == FileFormat::Dxf || format == FileFormat::Svg) {
        return format;
    }
    return std::nullopt;
}

void writeCutFile(const std::string& path, const CutDrawing& drawing, DxfVersion version,
                  DxfEncoder encodeDxf) {
    const auto format = cutFileFormat(path);
    if (!format) {
        throw FileError(ErrorNumber::BadFileName);
    }
    writeFileAtomically(
        path, *format == FileFormat::Dxf ? encodeDxf(drawing, version) : cutDrawingSvg(drawing));
}

}  // namespace quorvel
