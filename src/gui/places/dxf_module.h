// The DXF writer, loaded from its module the first time a file is written as DXF, so a
// command that writes none never loads dxflib.
#pragma once

#include <string>

#include "export/cut_drawing.h"
#include "export/cut_file.h"

namespace quorvel {

// The drawing's DXF bytes from the module's writer; throws FileError ("File not found", naming
// the module) when the module cannot be loaded, before anything is written.
std::string cutDrawingDxfFromModule(const CutDrawing& drawing, DxfVersion version);

}  // namespace quorvel
