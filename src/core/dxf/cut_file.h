// The one way a cut drawing reaches a file: DXF or SVG by the file's suffix, written whole.
#pragma once

#include <optional>
#include <string>

#include "document/file_format.h"
#include "dxf/dxf_writer.h"
#include "export/cut_drawing.h"

namespace quorvel {

// DXF for ".dxf", SVG for ".svg" (either case), read from the one table of endings; nothing for
// any other name.
std::optional<FileFormat> cutFileFormat(const std::string& path);

// Writes the drawing to a temporary file beside `path` and renames it over the old one;
// throws FileError (the old file untouched) when that fails or the suffix is neither.
void writeCutFile(const std::string& path, const CutDrawing& drawing, DxfVersion version);

}  // namespace quorvel
