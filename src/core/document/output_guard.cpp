// Output names checked by the file system's own record, so no spelling or link gets past.
#include "document/output_guard.h"

#include <filesystem>

#include "document/file_error.h"
#include "document/file_identity.h"
#include "document/file_path.h"
#include "document/regular_file.h"

namespace quorvel {

std::vector<std::string> sheetFileNames(const std::string& output, int sheets) {
    if (sheets <= 1) {
        return {output};
    }
    // Only the last extension is split off: "plan.v2.svg" has the stem "plan.v2" and gives
    // "plan.v2-1.svg". A name without an extension gives "plan-1".
    const std::filesystem::path path = pathFromUtf8(output);
    const std::string stem = pathToUtf8(path.stem());
    const std::string ending = pathToUtf8(path.extension());
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(sheets));
    for (int n = 1; n <= sheets; ++n) {
        std::filesystem::path sheet = path;
        // Only the last part of the path changes, so every sheet lands in the output's own folder.
        sheet.replace_filename(pathFromUtf8(stem + "-" + std::to_string(n) + ending));
        names.push_back(pathToUtf8(sheet));
    }
    return names;
}

std::optional<std::string> OutputGuard::refusal(const std::vector<std::string>& outputs) const {
    // This pass covers every output before the next one compares any with an input, so an
    // irregular file is the reason given even when an earlier name in the list is also an input.
    for (const std::string& output : outputs) {
        if (const auto kind = irregularFileKind(pathFromUtf8(output))) {
            return errorMessage(FileError(ErrorNumber::BadFileName,
                                          notAFileDescription(pathFromUtf8(output), *kind)));
        }
    }
    for (const std::string& output : outputs) {
        for (const ReadFile& input : inputs) {
            // An input with an empty path names no file, so it is passed over and can refuse
            // nothing.
            if (!input.path.empty() && sameFile(input.path, output)) {
                return "The output file is the " + input.what +
                       " file itself; choose another output file";
            }
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
