// Windows-1252 <-> UTF-8 for the texts of arching files, the settings files and the help texts.
#include "text/windows1252.h"

#include <array>

namespace quorvel {
namespace {

// Code points of the bytes 0x80 to 0x9F; the undefined ones map to themselves.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Three bytes are the longest form needed, since the largest code point windows1252CodePoint
// returns is 0x2122. For example 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The byte of a code point, or nothing when the code page has none.
std::optional<char> byteOfCodePoint(char32_t cp) noexcept {
    // Outside 0x80 to 0x9F a byte and its code point have the same number. Inside that range the
    // table decides: U+0081 is found at index 1 and gives 0x81, while U+0080 is not in the table
    // and gives nothing.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<char>(cp);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Decodes one character at `pos`; advances `pos`. Malformed input yields nothing for one byte.
bool decodeUtf8(std::string_view s, std::size_t& pos, char32_t& cp) noexcept {
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    // The smallest code point that needs a sequence of this length; the last test uses it to
    // refuse overlong forms.
    char32_t min = 0;
    if (lead < 0x80) {
        cp = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        min = 0x10000;
    } else {
        ++pos;
        return false;
    }
    // The last continuation byte sits at pos + extra and must lie inside the text. In a cut-off
    // sequence only the lead byte is passed over, and the next call starts at the byte after it.
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {
        ++pos;
        return false;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) {
            // Steps past the lead byte alone, so the byte that broke the sequence is read again
            // and may start a character of its own.
            ++pos;
            return false;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The sequence is passed whole before its value is judged. C0 80 decodes to 0, which is below
    // the minimum of 0x80, so it is refused with `pos` already behind both bytes. Surrogates and
    // values above 0x10FFFF are refused the same way.
    pos += extra + 1;
    return cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

bool isAscii(std::string_view s) noexcept {
    for (char c : s) {
        // char may be signed, and then bytes from 0x80 up would be negative and pass for ASCII
        // without the cast.
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace

char32_t windows1252CodePoint(unsigned char byte) noexcept {
    if (byte >= 0x80 && byte < 0xA0) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

std::string windows1252ToUtf8(std::string_view bytes) {
    if (isAscii(bytes)) {
        return std::string(bytes);  // the same in both, and nearly every file is plain ASCII
    }
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        appendUtf8(out, windows1252CodePoint(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string utf8ToWindows1252(std::string_view utf8) {
    if (isAscii(utf8)) {
        return std::string(utf8);
    }
    std::string out;
    // Enough for the whole result: each pass reads at least one byte and adds exactly one.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        const bool decoded = decodeUtf8(utf8, pos, cp);
        // After a failed decode `cp` may hold a half-built value, so `decoded` is asked before it
        // is looked up.
        out += decoded ? byteOfCodePoint(cp).value_or('?') : '?';
    }
    return out;
}

std::optional<std::string> firstCharacterOutsideWindows1252(std::string_view utf8) {
    if (isAscii(utf8)) {
        return std::nullopt;
    }
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        char32_t cp = 0;
        if (!decodeUtf8(utf8, pos, cp)) {
            // U+FFFD in UTF-8, given instead of the malformed byte so that the result is itself
            // valid UTF-8.
            return std::string("\xEF\xBF\xBD");
        }
        if (!byteOfCodePoint(cp)) {
            return std::string(utf8.substr(start, pos - start));
        }
    }
    return std::nullopt;
}

std::size_t utf8Length(std::string_view utf8) noexcept {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t cp = 0;
        // The result is ignored because `pos` moves on even when decoding fails, so the loop ends
        // and the malformed part is counted.
        decodeUtf8(utf8, pos, cp);
        ++count;
    }
    return count;
}

std::string dropLastCharacters(std::string_view utf8, std::size_t count) {
    const std::size_t length = utf8Length(utf8);
    // Must come before length - count, which is unsigned and would wrap round to a huge number.
    if (length <= count) {
        return {};
    }
    std::size_t pos = 0;
    // Walks with the same decoder that counted, so the cut falls between characters. Dropping one
    // from "aé" (three bytes, two characters) keeps one character and stops at byte 1.
    for (std::size_t kept = 0; kept < length - count; ++kept) {
        char32_t cp = 0;
        decodeUtf8(utf8, pos, cp);
    }
    return std::string(utf8.substr(0, pos));
}

}  // namespace quorvel
