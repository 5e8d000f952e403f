// The RTF tokenizer: one pass over the bytes, never reading past the end however the input ends.
#include "rtf/rtf_tokenizer.h"

#include <algorithm>
#include <cstdint>

namespace quorvel::rtf {

namespace {

bool isLetter(unsigned char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(unsigned char c) noexcept {
    return c >= '0' && c <= '9';
}

int hexValue(unsigned char c) noexcept {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

Token Tokenizer::next() {
    Token token;
    if (atEnd()) {
        return token;
    }
    const unsigned char c = peek();
    ++pos_;
    switch (c) {
        case '{':
            token.kind = TokenKind::GroupOpen;
            return token;
        case '}':
            token.kind = TokenKind::GroupClose;
            return token;
        case '\\':
            return readEscape();
        default:
            token.kind = TokenKind::Text;
            token.byte = c;
            return token;
    }
}

void Tokenizer::skipBytes(std::size_t count) noexcept {
    pos_ += std::min(count, input_.size() - pos_);
}

Token Tokenizer::readEscape() {
    Token token;
    if (atEnd()) {
        return token;  // a lone backslash at the end of the input
    }
    const unsigned char c = peek();
    if (isLetter(c)) {
        return readControlWord();
    }
    ++pos_;
    if (c == '\'') {
        if (input_.size() - pos_ < 2) {
            pos_ = input_.size();
            return token;
        }
        const int high = hexValue(peek());
        const int low = hexValue(static_cast<unsigned char>(input_[pos_ + 1]));
        if (high < 0 || low < 0) {
            // Not an escape after all: an unknown symbol, and the bytes after it are text.
            token.kind = TokenKind::ControlSymbol;
            token.symbol = '\'';
            return token;
        }
        pos_ += 2;
        token.kind = TokenKind::HexChar;
        token.byte = static_cast<unsigned char>(high * 16 + low);
        return token;
    }
    if (c == '\r' || c == '\n') {
        // A backslash before a line end is a paragraph mark.
        token.kind = TokenKind::ControlWord;
        token.word = "par";
        return token;
    }
    token.kind = TokenKind::ControlSymbol;
    token.symbol = static_cast<char>(c);
    return token;
}

Token Tokenizer::readControlWord() {
    Token token;
    token.kind = TokenKind::ControlWord;
    while (!atEnd() && isLetter(peek())) {
        if (token.word.size() < kMaxWordLength) {
            token.word.push_back(static_cast<char>(peek()));
        }
        ++pos_;
    }
    bool negative = false;
    if (!atEnd() && peek() == '-' && pos_ + 1 < input_.size() &&
        isDigit(static_cast<unsigned char>(input_[pos_ + 1]))) {
        negative = true;
        ++pos_;
    }
    std::int64_t value = 0;
    while (!atEnd() && isDigit(peek())) {
        token.hasParameter = true;
        value = std::min<std::int64_t>(value * 10 + (peek() - '0'), kParameterLimit);
        ++pos_;
    }
    token.parameter = static_cast<int>(negative ? -value : value);
    if (!atEnd() && peek() == ' ') {
        ++pos_;  // the delimiting space belongs to the word
    }
    return token;
}

}  // namespace quorvel::rtf
