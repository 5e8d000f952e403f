// The PNG chunks, the zlib stream of stored blocks and their checksums.
#include "plate/grey_png.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {
namespace {

// Streams a PNG through an open file: the constructor writes the signature and leading chunks,
// each row becomes one IDAT chunk, and finish() writes the closing one. All the IDAT chunks
// together hold a single zlib stream, so the checksum sums and the row count run on from row to
// row. The calls must therefore come in that order, with exactly height_ rows. A failed write
// clears ok_, which stops later chunks and makes finish() return false.
const std::array<std::uint32_t, 256>& crcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                // One bit at a time with the CRC-32 polynomial in reflected form, so bits leave at
                // the low end and crcOf shifts right as well.
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crcOf(const std::string& bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char b : bytes) {
        c = crcTable()[(c ^ static_cast<unsigned char>(b)) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// PNG's numbers are big-endian.
void putBig(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
    }
}

constexpr std::uint32_t kAdlerBase = 65521;
// A stored block gives its length in 16 bits, so a longer row has to be split.
constexpr std::size_t kStoredMost = 65535;

}  // namespace

GreyPngWriter::GreyPngWriter(std::FILE* file, int width, int height, double pixelsPerMetre,
                             const std::vector<std::pair<std::string, std::string>>& texts)
    : file_(file), width_(width), height_(height) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    ok_ = std::fwrite(signature, 1, 8, file_) == 8;
    std::string header;
    putBig(header, static_cast<std::uint32_t>(width));
    putBig(header, static_cast<std::uint32_t>(height));
    // Built from a character list because a plain string literal would end at the first zero byte.
    header += std::string{'\x10', '\x00', '\x00', '\x00', '\x00'};  // 16 bits, grey, no interlace
    chunk("IHDR", header);
    std::string physical;
    const auto perMetre = static_cast<std::uint32_t>(std::lround(pixelsPerMetre));
    putBig(physical, perMetre);
    putBig(physical, perMetre);
    physical.push_back('\x01');  // the unit is the metre
    chunk("pHYs", physical);
    for (const auto& [keyword, text] : texts) {
        chunk("tEXt", keyword + '\0' + text);
    }
}

void GreyPngWriter::chunk(const char* type, const std::string& data) {
    std::string out;
    putBig(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length before them.
    const std::string body = std::string(type, 4) + data;
    out += body;
    putBig(out, crcOf(body));
    ok_ = ok_ && std::fwrite(out.data(), 1, out.size(), file_) == out.size();
}

void GreyPngWriter::row(const std::vector<std::uint16_t>& values) {
    std::string raw;
    raw.reserve(1 + 2 * values.size());
    raw.push_back('\0');  // no filter
    for (int k = 0; k < width_; ++k) {
        // A short row is filled with zeros and a long one cut, so the bytes always match the width
        // in the header.
        const std::uint16_t v = k < static_cast<int>(values.size()) ? values[k] : 0;
        raw.push_back(static_cast<char>(v >> 8));
        raw.push_back(static_cast<char>(v & 0xFFu));
    }
    for (const char b : raw) {
        adlerA_ = (adlerA_ + static_cast<unsigned char>(b)) % kAdlerBase;
        adlerB_ = (adlerB_ + adlerA_) % kAdlerBase;
    }
    ++rows_;
    const bool last = rows_ == height_;
    std::string data;
    if (rows_ == 1) {
        data += std::string{'\x78', '\x01'};  // zlib: deflate, 32 KB window, no dictionary
    }
    // Stored blocks: final flag, length and its complement (little-endian), the bytes.
    for (std::size_t from = 0; from < raw.size(); from += kStoredMost) {
        // With a width of 40000 the row has 80001 bytes and goes out as blocks of 65535 and 14466.
        const std::size_t size = std::min(kStoredMost, raw.size() - from);
        const auto length = static_cast<std::uint16_t>(size);
        const auto complement = static_cast<std::uint16_t>(~length);
        // Only the last block of the last row ends the deflate stream; a flag set earlier would
        // make readers stop there.
        data.push_back(last && from + size == raw.size() ? '\x01' : '\x00');
        data.push_back(static_cast<char>(length & 0xFFu));
        data.push_back(static_cast<char>(length >> 8));
        data.push_back(static_cast<char>(complement & 0xFFu));
        data.push_back(static_cast<char>(complement >> 8));
        data.append(raw, from, size);
    }
    if (last) {
        // Both sums stay below 65521, so each fits its 16-bit half.
        putBig(data, (adlerB_ << 16) | adlerA_);
    }
    chunk("IDAT", data);
}

bool GreyPngWriter::finish() {
    chunk("IEND", {});
    return ok_ && rows_ == height_;
}

}  // namespace quorvel
