// What a command may write: never over a file it reads, never onto anything but a regular file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// A file a command reads, with the words its refusal names it by ("design", "outline drawing").
struct ReadFile {
    std::string path;
    std::string what;
};

// The names a page output of `sheets` sheets takes: the name itself for one sheet, "OUT-1.svg"
// to "OUT-n.svg" (beside it, the ending kept) for several.
std::vector<std::string> sheetFileNames(const std::string& output, int sheets);

// The inputs a write must leave alone, checked against every name it will write before the
// first is written.
struct OutputGuard {
    std::vector<ReadFile> inputs;

    // Why the names may not be written: one is a pipe, device, socket or folder ("error is  52
    // PATH is a pipe, not a file"), or one is an input ("The output file is the design file
    // itself; ..."). Nothing when every name may be written.
    std::optional<std::string> refusal(const std::vector<std::string>& outputs) const;
};

}  // namespace quorvel
