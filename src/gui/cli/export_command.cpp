// Cut templates from the command line, through the same builders and writer as the window.
#include "cli/export_command.h"

#include "cli/command_files.h"
#include "cli/command_output.h"
#include "export/cut_file.h"
#include "export/cut_fitting.h"
#include "export/stroke_font.h"
#include "kerf/kerf_offset.h"
#include "places/dxf_module.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <vector>

namespace quorvel {

namespace {

// The files the drawing goes to: one, one a sheet, or one a template; empty (its message shown)
// when the templates cannot be laid out.
std::optional<std::vector<CutDrawing>> cutFiles(const CutDrawing& drawing,
                                                const CommandRequest& r) {
    if (r.sheet) {
        SheetLayout layout = layOutOnSheets(drawing, *r.sheet, r.gap, r.tolerance);
        if (!layout.message.empty()) {
            std::cerr << layout.message << '\n';
            return std::nullopt;
        }
        return std::move(layout.sheets);
    }
    if (r.each) {
        return eachTemplate(drawing);
    }
    return std::vector<CutDrawing>{drawing};
}

}  // namespace

int runExport(const ArchingDocument& doc, const CommandRequest& r) {
    const CutResult result = r.kind == CommandRequest::Kind::Cross ? crossArchCutDrawing(doc, r.cut)
                                                                   : longArchCutDrawing(doc, r.cut);
    if (!reportBuild(result.warnings, result.message, static_cast<bool>(result.drawing))) {
        return 1;
    }
    const CutDrawing drawing = r.kerf > 0.0 ? withKerf(*result.drawing, r.kerf) : *result.drawing;
    auto files = cutFiles(drawing, r);
    if (!files) {
        return 1;
    }
    if (r.cut.strokes) {
        std::for_each(files->begin(), files->end(), engraveLabels);
    }
    // Fitted last, so the kerf's offset, the pieces and their turns are fitted as they are cut.
    if (r.tolerance > 0.0) {
        for (CutDrawing& file : *files) {
            file = withFittedOutlines(file, r.tolerance);
        }
    }
    const std::vector<std::string> names = commandOutputs(r, static_cast<int>(files->size()));
    if (const auto refusal = commandInputs(r).refusal(names)) {
        std::cerr << *refusal << '\n';
        return 1;
    }
    for (std::size_t i = 0; i < files->size(); ++i) {
        const int status = writeReportingFailure(
            [&] { writeCutFile(names[i], (*files)[i], r.dxfVersion, cutDrawingDxfFromModule); });
        if (status != 0) {
            return status;
        }
    }
    return 0;
}

}  // namespace quorvel
