// A plain-text listing of the design, for the command line's show command.
#pragma once

#include <string>

#include "document/arching_document.h"

namespace quorvel {

// The table as the window shows it (top row first, visible slots only) in aligned columns,
// then the title and the long-arch values, then the extra arch's values and its slot.
std::string listDesign(const ArchingDocument& doc);

}  // namespace quorvel
