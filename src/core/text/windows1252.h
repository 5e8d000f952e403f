// Windows-1252, the one-byte code page of arching files and of the RTF help texts, to and from
// the UTF-8 held in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The character a byte stands for. The five bytes Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) keep their number, as control characters.
char32_t windows1252CodePoint(unsigned char byte) noexcept;

// Each byte becomes one character; the undefined ones survive a round trip.
std::string windows1252ToUtf8(std::string_view bytes);

// Each character becomes one byte. A character the code page cannot hold, and each byte of
// malformed UTF-8, becomes "?".
std::string utf8ToWindows1252(std::string_view utf8);

// The first character of a UTF-8 text that no Windows-1252 byte stands for, as UTF-8 (a byte of
// malformed UTF-8 as U+FFFD); nothing when the whole text fits the code page.
std::optional<std::string> firstCharacterOutsideWindows1252(std::string_view utf8);

// The number of characters of a UTF-8 text (a malformed byte counts as one).
std::size_t utf8Length(std::string_view utf8) noexcept;

// The text less its last `count` characters; empty when it has no more than that.
std::string dropLastCharacters(std::string_view utf8, std::size_t count);

}  // namespace quorvel
