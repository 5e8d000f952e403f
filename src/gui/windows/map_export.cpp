// The one Export of the map windows.
#include "windows/map_export.h"

#include <QDir>
#include <QFileInfo>

#include "document/file_error.h"
#include "document/platform.h"
#include "document/program_files.h"
#include "surfaces/file_export.h"
#include "windows/work_with_progress.h"

namespace quorvel {
namespace {

// Takes one export from the save dialog to the written file. mapExportRequest fills the dialog;
// exportMapFile then checks the ending, asks the optional refusal, settles the paper and calls the
// writer it was given. A closed dialog ends silently, while a wrong ending, a refusal or a
// FileError is said through the dialogs before NotWritten is returned. An STL with a progress
// owner goes through runWithProgress, which can end as Cancelled; other exports are written
// directly.
std::string quoted(const std::string& path) {
    return "\"" + QDir::toNativeSeparators(QString::fromStdString(path)).toStdString() + "\"";
}

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

}  // namespace

FileDialogRequest mapExportRequest(const ArchingDocument& doc, const std::string& home,
                                   const MapExportKind& kind) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    // Joined as text: a title is a name, never a path that replaces the folder.
    request.proposedPath = joinPath(
        archingFilesFolder(home), doc.text(Field::DesignTitle) + kind.nameEnding, nativePlatform());
    request.filters = {{"PDF files (*.pdf)", "*.pdf"},
                       {"SVG files (*.svg)", "*.svg"},
                       {"DXF files (*.dxf)", "*.dxf"},
                       {kind.gridFilter, "*.csv"},
                       {"STL solid (*.stl)", "*.stl"}};
    request.selectedFilter = kind.selectedFilter;
    request.overwritePrompt = true;
    return request;
}

MapExportEnd exportMapFile(const ArchingDocument& doc, Dialogs& dialogs, const std::string& home,
                           const MapExportKind& kind, const MapExportWrite& write,
                           const MapExportRefusal& refusal, QWidget* progressOwner) {
    const std::optional<std::string> path = dialogs.chooseFile(mapExportRequest(doc, home, kind));
    if (!path) {
        return MapExportEnd::NotWritten;
    }
    const QString file = QString::fromStdString(*path);
    // This check comes before the refusal, which dereferences fileFormatOf(file) and so counts on
    // an ending the map writes.
    if (!isPlateMapOutput(file)) {
        dialogs.message(kind.cannotSave + quoted(*path) +
                        " is not a .pdf, .svg, .dxf, .csv or .stl file name.");
        return MapExportEnd::NotWritten;
    }
    // The refusal may be an empty function, as it is by default, and calling an empty
    // std::function throws.
    if (refusal) {
        if (const auto why = refusal(*fileFormatOf(file))) {
            dialogs.message(*why);
            return MapExportEnd::NotWritten;
        }
    }
    const std::optional<PrinterSheet> sheet = dialogs.lastPrinterSheet();
    // Letter stands in both when no printer sheet was chosen and when the sheet names no paper.
    const PaperSize paper = sheet && sheet->paper ? *sheet->paper : PaperSize::Letter;
    const PlateMapOutput output{paper, 1.0, doc.machineSettings()};
    try {
        if (progressOwner != nullptr && fileFormatOf(file) == FileFormat::Stl) {
            // The job captures write, file and output by value, so it holds its own copies instead
            // of references into this call.
            const bool done = runWithProgress(
                progressOwner, QStringLiteral("Writing %1...").arg(fileName(file)),
                [write, file, output](WorkProgress& progress) { write(file, output, progress); });
            return done ? MapExportEnd::Written : MapExportEnd::Cancelled;
        }
        // This path has no Cancelled result: it ends as Written, or as NotWritten after a
        // FileError.
        write(file, output, noProgress());
    } catch (const FileError& error) {
        dialogs.message(kind.cannotSave + quoted(*path) + " could not be written (" +
                        errorMessage(error) + ").");
        return MapExportEnd::NotWritten;
    }
    return MapExportEnd::Written;
}

}  // namespace quorvel
