// Placeholder until the command-line commands land.
#include "app/command_line.h"

#include <string_view>

namespace quorvel {

// Only argv[1] decides, matched exactly and with case, so an option placed before the command
// word, as in --home DIR print, gives false.
bool isCommandLineInvocation(int argc, char** argv) {
    if (argc < 2) {
        return false;
    }
    const std::string_view first = argv[1];
    return first == "print" || first == "draw" || first == "show";
}

int runCommandLine(int, char**) { return 2; }

std::string commandLineUsage() { return {}; }

}  // namespace quorvel
