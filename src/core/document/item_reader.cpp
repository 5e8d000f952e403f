// The comma-delimited item rules shared by the arching file reader and Dirfile.ini.
#include "document/item_reader.h"

#include <algorithm>
#include <cstring>

namespace quorvel {
namespace {

bool isBlank(char c) noexcept {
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

std::optional<std::string> ItemReader::next() {
    std::string text;
    if (!pass(&text)) {
        return std::nullopt;
    }
    return text;
}

// Each item's bytes are looked at once, in place, with no call a byte: a file of thousands of
// items is counted at the speed of its bytes.
bool ItemReader::pass(std::string* text) {
    while (true) {
        if (pos_ == end_ && !fill()) {
            return false;
        }
        if (!isBlank(buffer_[pos_])) {
            break;
        }
        ++pos_;
    }
    if (buffer_[pos_] == '"') {
        ++pos_;
        readQuoted(text);
    } else {
        readUnquoted(text);
    }
    return true;
}

void ItemReader::readQuoted(std::string* text) {
    do {
        const void* quote = std::memchr(buffer_.data() + pos_, '"', end_ - pos_);
        const std::size_t stop =
            quote != nullptr
                ? static_cast<std::size_t>(static_cast<const char*>(quote) - buffer_.data())
                : end_;
        keep(text, pos_, stop);
        pos_ = stop;
        if (quote != nullptr) {
            ++pos_;
            break;
        }
    } while (fill());
    // Whatever stands between the closing quote and the separator belongs to no item.
    readUnquoted(nullptr);
}

void ItemReader::readUnquoted(std::string* text) {
    do {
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
    } while (fill());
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

void ItemReader::consumeSeparator() {
    const char c = buffer_[pos_++];
    if (c == '\r' && (pos_ < end_ || fill()) && buffer_[pos_] == '\n') {
        ++pos_;
    }
}

}  // namespace quorvel
