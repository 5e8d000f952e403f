// The one way a cut drawing reaches a file: DXF or SVG by the file's suffix, written whole.
#pragma once

#include <optional>
#include <string>

#include "document/file_format.h"
#include "export/cut_drawing.h"

namespace quorvel {

// R2000 (AC1015) writes LWPOLYLINE outlines, what current laser and CAM programs read best;
// R12 (AC1009) writes POLYLINE with its vertices for old readers, which know no LWPOLYLINE.
enum class DxfVersion { R2000, R12 };

// Makes a DXF file's bytes. The writer lives over dxflib, which a command loads only when it
// writes DXF, so the caller hands it in.
using DxfEncoder = std::string (*)(const CutDrawing& drawing, DxfVersion version);
// The writer's module hands out its encoder through a C function of this name and type.
using DxfEncoderEntry = DxfEncoder (*)();
inline constexpr char kDxfEncoderEntry[] = "quorvelDxfEncoder";

// DXF for ".dxf", SVG for ".svg" (either case), read from the one table of endings; nothing for
// any other name.
std::optional<FileFormat> cutFileFormat(const std::string& path);

// Writes the drawing to a temporary file beside `path` and renames it over the old one;
// throws FileError (the old file untouched) when that fails or the suffix is neither. `encodeDxf`
// is called for a DXF name only.
void writeCutFile(const std::string& path, const CutDrawing& drawing, DxfVersion version,
                  DxfEncoder encodeDxf);

}  // namespace quorvel
