// Cut templates from the command line, through the same builders and writer as the window.
#include "cli/export_command.h"

#include "cli/command_output.h"
#include "dxf/cut_file.h"
#include "kerf/kerf_offset.h"

namespace quorvel {

int runExport(const ArchingDocument& doc, const CommandRequest& r) {
    const CutResult result = r.kind == CommandRequest::Kind::Cross ? crossArchCutDrawing(doc, r.cut)
                                                                   : longArchCutDrawing(doc, r.cut);
    if (!reportBuild(result.warnings, result.message, static_cast<bool>(result.drawing))) {
        return 1;
    }
    const CutDrawing drawing = r.kerf > 0.0 ? withKerf(*result.drawing, r.kerf) : *result.drawing;
    return writeReportingFailure(
        [&] { writeCutFile(r.output.toStdString(), drawing, r.dxfVersion); });
}

}  // namespace quorvel
