// A command's inputs and outputs, named once for every check.
#include "cli/command_files.h"

#include "document/graduation_file.h"
#include "surfaces/file_name_text.h"

namespace quorvel {

OutputGuard commandInputs(const CommandRequest& r) {
    OutputGuard guard;
    guard.inputs.push_back({bytesOfText(r.design), "design"});
    if (!r.measured.isEmpty()) {
        const bool thicknesses = r.action == CommandRequest::Action::Graduation;
        guard.inputs.push_back(
            {bytesOfText(r.measured), thicknesses ? "measured thicknesses" : "measured arches"});
    }
    using Action = CommandRequest::Action;
    if (r.action == Action::Graduation || r.kind == CommandRequest::Kind::Inside) {
        guard.inputs.push_back({graduationPathFor(bytesOfText(r.design)), "graduation"});
    }
    if (!r.outline.isEmpty()) {
        guard.inputs.push_back({bytesOfText(r.outline), "outline drawing"});
    }
    return guard;
}

std::vector<std::string> commandOutputs(const CommandRequest& r, int sheets) {
    using Action = CommandRequest::Action;
    if (r.output.isEmpty() || r.action == Action::Show) {
        return {};
    }
    // A cut file laid out on several sheets, or one a template, is also one file a sheet.
    const bool sheetFiles = (r.action == Action::Print && r.format == FileFormat::Svg) ||
                            (r.action == Action::Export && (r.sheet || r.each));
    return sheetFileNames(bytesOfText(r.output), sheetFiles ? sheets : 1);
}

std::optional<std::string> outputRefusal(const CommandRequest& r) {
    return commandInputs(r).refusal(commandOutputs(r));
}

}  // namespace quorvel
