// "Export Templates...": the cross arches (full or half, as the window shows them) or the long
// arch as a cut file for a laser cutter or a CNC router, DXF or SVG by the chosen name.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "document/arching_document.h"
#include "ports/dialogs.h"

namespace quorvel {

enum class TemplateKind { Cross, Long };

inline constexpr const char* kTemplateKindQuestion =
    "Export the templates of the cross arches or of the long arch?";

// Asks which templates to export; nothing for Cancel.
std::optional<TemplateKind> askTemplateKind(QWidget* parent);

// The save dialog: "<title>-cross.dxf" or "<title>-long.dxf" in home's arching-files folder,
// DXF or SVG files.
FileDialogRequest templateExportRequest(const ArchingDocument& doc, TemplateKind kind,
                                        const std::string& home);

// Asks for the file and writes the gauges at the default depth. Cancel ends it silently; an
// empty height, a name that is neither .dxf nor .svg and a failed write end with a message and
// leave any old file whole.
void exportTemplates(const ArchingDocument& doc, Dialogs& dialogs, TemplateKind kind,
                     const std::string& home);

}  // namespace quorvel
