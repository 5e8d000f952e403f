// What the commands that build and write a file share: the builder's warnings and refusal on
// standard error, and a write whose failure is its message and status 1.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorvel {

// Shows each warning, then the message when nothing was built; whether something was.
bool reportBuild(const std::vector<std::string>& warnings, const std::string& message, bool built);

// Runs the write: 0, or 1 with the FileError's message shown.
int writeReportingFailure(const std::function<void()>& write);

}  // namespace quorvel
