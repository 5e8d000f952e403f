// The one way a cut drawing reaches a file: DXF or SVG by the file's suffix, written whole.
#pragma once

#include <optional>
#include <string>

#include "dxf/dxf_writer.h"
#include "export/cut_drawing.h"

namespace quorvel {

enum class CutFileFormat { Dxf, Svg };

// DXF for ".dxf", SVG for ".svg" (either case); nothing for any other name.
std::optional<CutFileFormat> cutFileFormat(const std::string& path);

// Writes the drawing to a temporary file beside `path` and renames it over the old one;
// throws FileError (the old file untouched) when that fails or the suffix is neither.
void writeCutFile(const std::string& path, const CutDrawing& drawing, DxfVersion version);

}  // namespace quorvel
