// The bitmap export's answer split into its folder and file name, without any toolkit.
#pragma once

#include <string>

#include "document/platform.h"

namespace quorvel {

enum class BitmapPathProblem { None, NoFolder, InvalidName };

struct BitmapTarget {
    BitmapPathProblem problem = BitmapPathProblem::None;
    std::string folder;    // the text before the last separator; a root keeps its separator
    std::string fileName;  // the text after it
};

// Splits the user's answer at its last separator and checks the file name part.
BitmapTarget splitBitmapPath(const std::string& answer, Platform platform);

}  // namespace quorvel
