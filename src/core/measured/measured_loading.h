// Loading a measured-arches file into the document: the one road for the dialog, start-up and
// the command line.
#pragma once

#include <optional>
#include <string>

#include "document/arching_document.h"

namespace quorvel {

// Reads the file and checks its points against the design; on success the document shows them
// and remembers the file in its machine settings. On failure the message, and nothing changed.
std::optional<std::string> loadMeasuredArches(ArchingDocument& doc, const std::string& path);

// Start-up: the file remembered at the last Exit, if it still reads and fits the design;
// otherwise it is quietly forgotten, as a damaged settings file would be.
void reloadMeasuredArches(ArchingDocument& doc);

}  // namespace quorvel
