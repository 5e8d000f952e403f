// The bitmap export's path rules without any toolkit: the proposal, the folder and the name.
#pragma once

#include <string>

namespace quorvel {

// Windows reads both "\" and "/" as separators and has drive roots; elsewhere only "/" counts.
enum class PathStyle { Windows, Posix };

PathStyle nativePathStyle() noexcept;

// "C:\QuorvelBitmaps\<title>.bmp" on Windows, "<home>/QuorvelBitmaps/<title>.bmp" elsewhere.
std::string proposedBitmapPath(const std::string& title, PathStyle style,
                               const std::string& homeFolder);

enum class BitmapPathProblem { None, NoFolder, InvalidName };

struct BitmapTarget {
    BitmapPathProblem problem = BitmapPathProblem::None;
    std::string folder;    // the text before the last separator; a root keeps its separator
    std::string fileName;  // the text after it
};

// Splits the user's answer at its last separator and checks the file name part.
BitmapTarget splitBitmapPath(const std::string& answer, PathStyle style);

}  // namespace quorvel
