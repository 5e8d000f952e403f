// The command line without a window: print, draw and show.
#pragma once

#include <string>

namespace quorvel {

// True when the first argument names a command-line command (print, draw, show).
bool isCommandLineInvocation(int argc, char** argv);

// Runs it with no display; returns the exit status (0, 1 after a stopping message, 2 for bad
// arguments).
int runCommandLine(int argc, char** argv);

// The usage lines of the commands, for --help.
std::string commandLineUsage();

}  // namespace quorvel
