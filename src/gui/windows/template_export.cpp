// The window's cut-file export: which templates, which file, then the one cut-file writer.
#include "windows/template_export.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include "document/file_error.h"
#include "document/platform.h"
#include "document/program_files.h"
#include "export/cut_file.h"
#include "export/cut_fitting.h"
#include "export/cut_templates.h"
#include "places/dxf_module.h"

namespace quorvel {
namespace {

// Exports arch templates to a cut file. askTemplateKind lets the user pick the kind, which the
// caller hands to exportTemplates; that asks for a path proposed by templateExportRequest, checks
// its name, builds the drawing and writes it. Each step can end the export, and nothing is written
// until a drawing exists. Problems are reported through Dialogs rather than returned, so the
// caller gets no sign of success or failure.
const std::string kCannotSave = "The template file could not be saved: ";

// For messages only: the separators are changed to the platform's own, while the file is written
// under the path as chosen.
std::string quoted(const std::string& path) {
    return "\"" + QDir::toNativeSeparators(QString::fromStdString(path)).toStdString() + "\"";
}

}  // namespace

std::optional<TemplateKind> askTemplateKind(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kProgramTitle),
                    QString::fromLatin1(kTemplateKindQuestion), QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("TemplateKindBox"));
    QPushButton* cross = box.addButton(QStringLiteral("Cross Arches"), QMessageBox::AcceptRole);
    QPushButton* longArch = box.addButton(QStringLiteral("Long Arch"), QMessageBox::AcceptRole);
    box.setDefaultButton(cross);
    box.exec();
    // Both buttons have the accept role, so the choice is told by comparing pointers. The box owns
    // the buttons, so this has to happen while it exists. Cancel and Escape match neither and give
    // nullopt.
    if (box.clickedButton() == cross) {
        return TemplateKind::Cross;
    }
    if (box.clickedButton() == longArch) {
        return TemplateKind::Long;
    }
    return std::nullopt;
}

FileDialogRequest templateExportRequest(const ArchingDocument& doc, TemplateKind kind,
                                        const std::string& home) {
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    // A design titled Oak is proposed as Oak-cross.dxf or Oak-long.dxf; an empty title leaves just
    // the suffix.
    const std::string name =
        doc.text(Field::DesignTitle) + (kind == TemplateKind::Cross ? "-cross.dxf" : "-long.dxf");
    // Joined as text: a title is a name, never a path that replaces the folder.
    request.proposedPath = joinPath(archingFilesFolder(home), name, nativePlatform());
    request.filters = {{"DXF files (*.dxf)", "*.dxf"}, {"SVG files (*.svg)", "*.svg"}};
    request.selectedFilter = 0;
    request.overwritePrompt = true;
    return request;
}

void exportTemplates(const ArchingDocument& doc, Dialogs& dialogs, TemplateKind kind,
                     const std::string& home) {
    const std::optional<std::string> path =
        dialogs.chooseFile(templateExportRequest(doc, kind, home));
    if (!path) {
        return;
    }
    // The name's ending decides the format, not the filter selected in the dialog. Checking it
    // first avoids building a drawing that could not be written.
    if (!cutFileFormat(*path)) {
        dialogs.message(kCannotSave + quoted(*path) + " is neither a .dxf nor an .svg file name.");
        return;
    }
    const CutResult result =
        kind == TemplateKind::Cross ? crossArchCutDrawing(doc, {}) : longArchCutDrawing(doc, {});
    // Warnings are shown before the drawing is tested, so they appear even when the export then
    // stops for lack of one.
    for (const std::string& warning : result.warnings) {
        dialogs.message(warning);
    }
    if (!result.drawing) {
        dialogs.message(result.message);
        return;
    }
    try {
        // The outlines are fitted while the arguments are evaluated, so this is finished before
        // writeCutFile starts on the file. Only a FileError becomes a message here; other
        // exceptions pass to the caller.
        writeCutFile(*path, withFittedOutlines(*result.drawing, kDefaultTolerance),
                     DxfVersion::R2000, cutDrawingDxfFromModule);
    } catch (const FileError& error) {
        dialogs.message(kCannotSave + quoted(*path) + " could not be written (" +
                        errorMessage(error) + ").");
    }
}

}  // namespace quorvel
