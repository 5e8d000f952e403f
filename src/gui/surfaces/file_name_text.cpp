// The lossless mapping of file-name bytes to strings and back.
#include "surfaces/file_name_text.h"

namespace quorvel {
namespace {

#ifndef _WIN32
// Outside Windows a file name is bytes that need not be UTF-8, so well-formed sequences are
// decoded as usual and each stray byte becomes one lone low surrogate: 0xFF travels as U+DCFF.
// Decoding refuses surrogate code points, so such a unit cannot also come from real text, and that
// keeps the way back exact. On Windows both directions are plain UTF-8 conversions.
constexpr char16_t kByteEscape = 0xDC00;  // + the byte, for bytes 0x80 to 0xFF

// The length of the well-formed UTF-8 sequence at `at` (no overlong form, no surrogate, nothing
// beyond U+10FFFF) and its code point; 0 when the byte there begins none.
int sequenceAt(std::string_view bytes, std::size_t at, char32_t& code) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // The lead byte fixes the length. 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could
    // only begin overlong forms, and 0xF5 upwards would pass U+10FFFF.
    const int length = lead < 0x80   ? 1
                       : lead < 0xC2 ? 0
                       : lead < 0xE0 ? 2
                       : lead < 0xF0 ? 3
                       : lead < 0xF5 ? 4
                                     : 0;
    // A sequence cut off by the end of the name is refused before its missing bytes are read.
    if (length == 0 || bytes.size() - at < static_cast<std::size_t>(length)) {
        return 0;
    }
    // The mask keeps the lead's payload bits, 0x0F for length 3. For E2 82 AC the code goes from
    // 0x2 to 0x82 to 0x20AC, six bits for each further byte.
    code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Two-byte overlong forms were already ruled out by the lead byte, so only lengths 3 and 4 are
    // tested.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Writes the code in groups of six bits behind a lead byte that tells the length: U+20AC gives E2
// 82 AC. There is no range check; the callers pass at most U+10FFFF.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}
#endif

}  // namespace

QString textOfBytes(std::string_view bytes) {
#ifdef _WIN32
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
#else
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t at = 0; at < bytes.size();) {
        char32_t code = 0;
        const int length = sequenceAt(bytes, at, code);
        if (length == 0) {
            text +=
                QChar(static_cast<char16_t>(kByteEscape + static_cast<unsigned char>(bytes[at])));
            // Only one byte is passed over, so the next gets its own try: C3 28 becomes U+DCC3 and
            // then "(".
            ++at;
            continue;
        }
        if (code >= 0x10000) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(static_cast<char16_t>(code));
        }
        at += static_cast<std::size_t>(length);
    }
    return text;
#endif
}

std::string bytesOfText(const QString& text) {
#ifdef _WIN32
    return text.toStdString();
#else
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // Pairs must be tested before escapes, because the low half of a real pair can fall in the
        // escape range: U+1F480 is D83D DC80, and its second unit alone would be written as the
        // byte 0x80.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (unit >= kByteEscape + 0x80 && unit <= kByteEscape + 0xFF) {
            bytes += static_cast<char>(unit - kByteEscape);
        } else if (QChar::isSurrogate(unit)) {
            appendUtf8(bytes, 0xFFFD);  // a lone surrogate no name held
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
#endif
}

}  // namespace quorvel
