// The comma-delimited item rules shared by the arching file reader and Dirfile.ini.
#include "document/item_reader.h"

#include <algorithm>

namespace quorvel {
namespace {

constexpr int kEnd = -1;

bool isBlank(int c) noexcept {
    return c == ' ' || c == '\t';
}

bool isSeparator(char c) noexcept {
    return c == ',' || c == '\r' || c == '\n';
}

}  // namespace

bool ItemReader::fill() {
    pos_ = 0;
    const auto wanted =
        static_cast<std::streamsize>(std::min<std::uintmax_t>(buffer_.size(), remaining_));
    end_ = wanted > 0 ? static_cast<std::size_t>(in_.sgetn(buffer_.data(), wanted)) : 0;
    remaining_ -= end_;
    return end_ > 0;
}

int ItemReader::peek() {
    if (pos_ == end_ && !fill()) {
        return kEnd;
    }
    return static_cast<unsigned char>(buffer_[pos_]);
}

std::optional<std::string> ItemReader::read(bool keep) {
    skipBlanks();
    const int first = peek();
    if (first == kEnd) {
        return std::nullopt;
    }
    std::string text;
    std::string* out = keep ? &text : nullptr;
    if (first == '"') {
        ++pos_;
        readQuoted(out);
    } else {
        readUnquoted(out);
    }
    return text;
}

void ItemReader::skipBlanks() {
    while (isBlank(peek())) {
        ++pos_;
    }
}

void ItemReader::readQuoted(std::string* text) {
    // Runs of bytes are taken a buffer at a time: a huge item costs no per-byte call.
    while (peek() != kEnd) {
        std::size_t stop = pos_;
        while (stop < end_ && buffer_[stop] != '"') {
            ++stop;
        }
        keep(text, pos_, stop);
        const bool closed = stop < end_;
        pos_ = closed ? stop + 1 : stop;
        if (closed) {
            break;
        }
    }
    // Whatever stands between the closing quote and the separator belongs to no item.
    readUnquoted(nullptr);
}

void ItemReader::readUnquoted(std::string* text) {
    while (peek() != kEnd) {
        std::size_t stop = pos_;
        while (stop < end_ && !isSeparator(buffer_[stop])) {
            ++stop;
        }
        keep(text, pos_, stop);
        pos_ = stop;
        if (stop < end_) {
            consumeSeparator();
            return;
        }
    }
}

void ItemReader::keep(std::string* text, std::size_t from, std::size_t to) {
    if (text == nullptr) {
        return;
    }
    const std::size_t room = kMaxItemBytes - std::min(text->size(), kMaxItemBytes);
    if (to - from > room) {
        overlong_ = true;
        to = from + room;
    }
    text->append(buffer_.data() + from, to - from);
}

bool ItemReader::consumeSeparator() {
    const int c = peek();
    if (c == ',' || c == '\n') {
        ++pos_;
        return true;
    }
    if (c == '\r') {
        ++pos_;
        if (peek() == '\n') {
            ++pos_;
        }
        return true;
    }
    return false;
}

}  // namespace quorvel
