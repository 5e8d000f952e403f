// Byte-wise: a control character of C0 never occurs inside a UTF-8 sequence, and C1 and the two
// non-characters have one encoding each.
#include "text/control_characters.h"

#include <cstdio>

namespace quorvel {
namespace {

bool isC0(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

// Whether a UTF-8 C1 control (0xC2 0x80-0x9F) starts at `i`.
bool isC1At(std::string_view s, std::size_t i) {
    return static_cast<unsigned char>(s[i]) == 0xC2 && i + 1 < s.size() &&
           static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(s[i + 1]) <= 0x9F;
}

// Whether U+FFFE or U+FFFF starts at `i`.
bool isNonCharacterAt(std::string_view s, std::size_t i) {
    return s.substr(i, 3) == "\xEF\xBF\xBE" || s.substr(i, 3) == "\xEF\xBF\xBF";
}

}  // namespace

std::string xmlCharacters(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            out += ' ';
        } else if (isNonCharacterAt(utf8, i)) {
            out += ' ';
            i += 2;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

std::string visibleControls(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    char escape[8];
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (isC0(byte)) {
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else if (isC1At(utf8, i)) {
            std::snprintf(escape, sizeof escape, "\\u%04x",
                          static_cast<unsigned char>(utf8[i + 1]));
            out += escape;
            ++i;
        } else {
            out += utf8[i];
        }
    }
    return out;
}

}  // namespace quorvel
