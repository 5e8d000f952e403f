// Splits comma-delimited text into items, the way arching files and Dirfile.ini are read.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <streambuf>
#include <string>

namespace quorvel {

// Items are separated by commas or line ends (CR LF, LF or CR); blanks before an item are
// skipped; a quoted item runs to the next double quote (commas and line ends included, or to
// the end of the input when it never closes) and what follows it up to the next comma or line
// end is skipped; an unquoted item runs to the next comma or line end; a blank line is one
// empty item. Items are the file's bytes, not yet decoded.
class ItemReader final {
  public:
    // No field holds more than this many bytes; a longer item is cut here and flagged, so a
    // damaged file cannot fill memory or a text box with megabytes.
    static constexpr std::size_t kMaxItemBytes = 32767;

    // Reads at most `limit` bytes of the input (a file's size when opened), so no input can
    // keep the reader going without end.
    explicit ItemReader(std::streambuf& input,
                        std::uintmax_t limit = std::numeric_limits<std::uintmax_t>::max())
        : in_(input), remaining_(limit) {}

    // An item read so far was longer than kMaxItemBytes.
    bool overlong() const noexcept { return overlong_; }

    // The next item, or nothing at the end of the input.
    std::optional<std::string> next();
    // Passes over the next item without keeping it; false at the end of the input.
    bool skip() { return pass(nullptr); }

  private:
    // Reads the next item into text (or passes over it when text is null); false at the end.
    bool pass(std::string* text);
    void readQuoted(std::string* text);
    void readUnquoted(std::string* text);
    void keep(std::string* text, std::size_t from, std::size_t to);
    // Consumes the comma or line end at the current place (CR LF as one).
    void consumeSeparator();
    bool fill();

    std::streambuf& in_;
    std::array<char, 65536> buffer_;  // only [pos_, end_) is ever read
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uintmax_t remaining_;
    bool overlong_ = false;
};

}  // namespace quorvel
