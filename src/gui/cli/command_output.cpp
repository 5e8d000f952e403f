// The file-writing commands' reports on standard error.
#include "cli/command_output.h"

#include <iostream>

#include "document/file_error.h"

namespace quorvel {

// Warnings are shown whether or not the build succeeded, and built comes back unchanged, so a
// caller can test the call itself and stop on false.
bool reportBuild(const std::vector<std::string>& warnings, const std::string& message, bool built) {
    for (const std::string& warning : warnings) {
        std::cerr << warning << '\n';
    }
    if (!built) {
        std::cerr << message << '\n';
    }
    return built;
}

// Only a FileError becomes status 1; any other exception passes on to the caller.
int writeReportingFailure(const std::function<void()>& write) {
    try {
        write();
    } catch (const FileError& error) {
        std::cerr << errorMessage(error) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace quorvel
