// The program's entry: the command line without a display, or the windows.
#pragma once

namespace quorvel {

int runApplication(int argc, char** argv);

}  // namespace quorvel
