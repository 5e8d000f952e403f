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
    std::optional<std::string> next() { return read(true); }
    // Passes over the next item without keeping it; false at the end of the input.
    bool skip() { return read(false).has_value(); }

  private:
    std::optional<std::string> read(bool keep);
    void skipBlanks();
    void readQuoted(std::string* text);
    void readUnquoted(std::string* text);
    void keep(std::string* text, std::size_t from, std::size_t to);
    // Consumes a comma or line end at the current place, if there is one; true if it did.
    bool consumeSeparator();
    // The next byte without taking it, or -1 at the end of the input.
    int peek();
    bool fill();

    std::streambuf& in_;
    std::array<char, 65536> buffer_{};
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uintmax_t remaining_;
    bool overlong_ = false;
};

}  // namespace quorvel
