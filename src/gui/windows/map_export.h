// Export in the windows that show a plate map (the plate map and the graduation): the save
// dialog with the map's file kinds, the ending checked, the paper last chosen for printing, and
// a write that fails said.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "document/arching_document.h"
#include "document/file_format.h"
#include "ports/dialogs.h"
#include "ports/work_progress.h"
#include "surfaces/plate_map_output.h"

class QWidget;

namespace quorvel {

// What tells one window's export from the other's.
struct MapExportKind {
    std::string nameEnding;  // after the design's title: "-map.svg"
    int selectedFilter = 0;
    std::string gridFilter;  // the caption of the CSV: "Height grid (*.csv)"
    std::string cannotSave;  // before each refusal: "The map could not be saved: "
};

// The save dialog: "<title><nameEnding>" in the arching-files folder, the map's five file kinds.
FileDialogRequest mapExportRequest(const ArchingDocument& doc, const std::string& home,
                                   const MapExportKind& kind);

// Writes the chosen file on the page it goes on; throws FileError as the writers do, and
// WorkCancelled once `progress` asks it to stop.
using MapExportWrite =
    std::function<void(const QString& path, const PlateMapOutput& output, WorkProgress& progress)>;
// Why this design cannot be written in this format (a grid too large), or nothing.
using MapExportRefusal = std::function<std::optional<std::string>(FileFormat format)>;

enum class MapExportEnd { NotWritten, Written, Cancelled };

// Asks for the file and writes it: an ending the map does not write, a refusal or a failed
// write is said through the dialogs, and a PDF or SVG goes on the paper last chosen for
// printing (letter until one is chosen). With a `progressOwner`, an STL is written on a worker
// behind a progress dialog over it, with Cancel (`write` then owns copies of all it reads);
// cancelled, nothing is written and the old file stays.
MapExportEnd exportMapFile(const ArchingDocument& doc, Dialogs& dialogs, const std::string& home,
                           const MapExportKind& kind, const MapExportWrite& write,
                           const MapExportRefusal& refusal = {}, QWidget* progressOwner = nullptr);

}  // namespace quorvel
