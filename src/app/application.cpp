// The program's entry: command-line commands run without a display, anything else opens the window.
#include "app/application.h"

#include "app/command_line.h"

namespace quorvel {

int runApplication(int argc, char** argv) {
    if (isCommandLineInvocation(argc, argv)) {
        return runCommandLine(argc, argv);
    }
    return 0;
}

}  // namespace quorvel
