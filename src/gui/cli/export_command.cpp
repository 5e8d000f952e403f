// Cut templates from the command line, through the same builders and writer as the window.
#include "cli/export_command.h"

#include <iostream>

#include "document/file_error.h"
#include "dxf/cut_file.h"

namespace quorvel {

int runExport(const ArchingDocument& doc, const CommandRequest& r) {
    const CutResult result = r.kind == CommandRequest::Kind::Cross ? crossArchCutDrawing(doc, r.cut)
                                                                   : longArchCutDrawing(doc, r.cut);
    for (const std::string& warning : result.warnings) {
        std::cerr << warning << '\n';
    }
    if (!result.drawing) {
        std::cerr << result.message << '\n';
        return 1;
    }
    try {
        writeCutFile(r.output.toStdString(), *result.drawing, r.dxfVersion);
    } catch (const FileError& error) {
        std::cerr << errorMessage(error) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace quorvel
