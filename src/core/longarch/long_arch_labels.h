// The header lines printed above the long arch: the title, the plate length, each row's height.
#pragma once

#include <string>
#include <vector>

#include "document/arching_document.h"

namespace quorvel {

struct LongArchHeader {
    std::string title;               // design title and the two bout shapes, as typed
    std::vector<std::string> lines;  // the plate length, then one line per row
};

LongArchHeader longArchHeader(const ArchingDocument& doc);

}  // namespace quorvel
