// Characters that a file format or a terminal cannot take as they are: control characters a
// design's texts may hold, since the arching file stores any byte.
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The UTF-8 text with each character XML 1.0 cannot hold (a control character other than tab,
// line feed and carriage return; U+FFFE; U+FFFF) replaced by a blank.
std::string xmlCharacters(std::string_view utf8);

// The UTF-8 text with each control character (C0, DEL and C1) written visibly: "\x01", "\x7f",
// "\u009b", so a terminal shows it instead of acting on it.
std::string visibleControls(std::string_view utf8);

}  // namespace quorvel
