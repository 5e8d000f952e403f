// The program's entry: command-line commands run without a display, anything else opens the
// window, which is loaded as a module only then.
#include "application.h"

#include <QString>
#include <cstdio>

#include "cli/command_line.h"
#include "cli/command_line_arguments.h"
#include "places/program_folder.h"
#include "places/program_module.h"

namespace quorvel {

namespace {

int runWindow(int argc, char** argv, const CommandRequest& options) {
    QString error;
    const auto entry =
        reinterpret_cast<WindowEntry>(programModuleEntry(kWindowModule, kWindowEntry, error));
    if (entry == nullptr) {
        std::fprintf(stderr, "quorvel: the window could not be loaded: %s\n",
                     error.toLocal8Bit().constData());
        return 1;
    }
    return entry(argc, argv, options.home.toUtf8().constData(),
                 options.design.toUtf8().constData());
}

}  // namespace

int runApplication(int argc, char** argv) {
    // Read before any application exists, so --help, --version and bad arguments need no display.
    const ParsedArguments parsed = parseCommandArguments(argumentsOf(argc, argv));
    if (!parsed.request) {
        std::fprintf(stderr, "quorvel: %s\n%s", parsed.error.c_str(), commandLineUsage().c_str());
        return 2;
    }
    if (parsed.request->action == CommandRequest::Action::Window) {
        return runWindow(argc, argv, *parsed.request);
    }
    return runCommandLine(*parsed.request, argc, argv, findProgramFolder, [](const QString& home) {
        return dataSearchFolders(findProgramFolder(home));
    });
}

}  // namespace quorvel
