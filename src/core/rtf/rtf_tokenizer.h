// Splits RTF bytes into groups, control words, control symbols and text, without any toolkit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::rtf {

// Control-word parameters are clamped to this magnitude so a run of digits cannot overflow.
inline constexpr int kParameterLimit = 1'000'000'000;
// Longest control word kept; the RTF grammar allows 32 letters, longer ones stay unknown.
inline constexpr std::size_t kMaxWordLength = 32;

enum class TokenKind {
    GroupOpen,      // {
    GroupClose,     // }
    ControlWord,    // \word or \wordN
    ControlSymbol,  // \ followed by one non-letter
    HexChar,        // \'hh
    Text,           // one byte of text
    End,            // no more input
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string word;  // ControlWord: the letters
    bool hasParameter = false;
    int parameter = 0;       // ControlWord: clamped to +-kParameterLimit
    char symbol = 0;         // ControlSymbol
    unsigned char byte = 0;  // Text and HexChar
};

class Tokenizer final {
  public:
    explicit Tokenizer(std::string_view input) noexcept : input_(input) {}

    // The next token; End for ever once the input is used up, also after a truncated escape.
    Token next();
    // Passes over raw bytes (the data of \bin); stops at the end of the input.
    void skipBytes(std::size_t count) noexcept;

  private:
    Token readEscape();
    Token readControlWord();
    bool atEnd() const noexcept { return pos_ >= input_.size(); }
    unsigned char peek() const noexcept { return static_cast<unsigned char>(input_[pos_]); }

    std::string_view input_;
    std::size_t pos_ = 0;
};

}  // namespace quorvel::rtf
