// A 16-bit greyscale PNG written row by row as it is made: the picture is never held whole.
// The image data goes in stored (uncompressed) deflate blocks, one a row, which every PNG
// reader takes and which needs no compression library.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

class GreyPngWriter {
  public:
    // Writes the signature, the header, the pixels per metre and the text chunks (keyword,
    // text; Latin-1 words only).
    GreyPngWriter(std::FILE* file, int width, int height, double pixelsPerMetre,
                  const std::vector<std::pair<std::string, std::string>>& texts);

    // The next row from the top, `width` values.
    void row(const std::vector<std::uint16_t>& values);
    // Ends the image; false when any write failed or the rows did not number `height`.
    bool finish();

  private:
    void chunk(const char* type, const std::string& data);

    std::FILE* file_;
    int width_;
    int height_;
    int rows_ = 0;
    bool ok_ = true;
    std::uint32_t adlerA_ = 1;
    std::uint32_t adlerB_ = 0;
};

}  // namespace quorvel
