// A command's inputs and outputs, named once for every check.
#include "cli/command_files.h"

#include "document/graduation_file.h"

namespace quorvel {

OutputGuard commandInputs(const CommandRequest& r) {
    OutputGuard guard;
    guard.inputs.push_back({r.design.toStdString(), "design"});
    if (!r.measured.isEmpty()) {
        const bool thicknesses = r.action == CommandRequest::Action::Graduation;
        guard.inputs.push_back(
            {r.measured.toStdString(), thicknesses ? "measured thicknesses" : "measured arches"});
    }
    using Action = CommandRequest::Action;
    if (r.action == Action::Graduation || r.kind == CommandRequest::Kind::Inside) {
        guard.inputs.push_back({graduationPathFor(r.design.toStdString()), "graduation"});
    }
    if (!r.outline.isEmpty()) {
        guard.inputs.push_back({r.outline.toStdString(), "outline drawing"});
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
    return sheetFileNames(r.output.toStdString(), sheetFiles ? sheets : 1);
}

std::optional<std::string> outputRefusal(const CommandRequest& r) {
    return commandInputs(r).refusal(commandOutputs(r));
}

}  // namespace quorvel
