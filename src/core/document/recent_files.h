// The designs saved or retrieved last, as the File menu lists them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "document/arching_document.h"

namespace quorvel {

inline constexpr std::size_t kRecentFileCount = 8;

// The list with path first and nowhere else, at most kRecentFileCount long.
std::vector<std::string> withRecentFile(std::vector<std::string> list, const std::string& path);
std::vector<std::string> withoutRecentFile(std::vector<std::string> list, const std::string& path);

// Makes list the document's recent files and writes it to quorvel.ini in home at once, so it
// survives a close without Exit; every other value of that file stays as it is on disk. A
// failed write keeps the list for this run and says nothing: it is a convenience, not a design.
void keepRecentFiles(ArchingDocument& doc, const std::string& home, std::vector<std::string> list);

}  // namespace quorvel
