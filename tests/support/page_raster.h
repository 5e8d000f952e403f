// Measuring what lands on paper: PDF pages rasterised by pdftoppm, read as grey pixels.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::test {

// A run of dark pixels along a row or column, first and last index included.
struct Run {
    int first = 0;
    int last = 0;
    int length() const { return last - first + 1; }
    double centre() const { return (first + last) / 2.0; }
};

struct GrayPage {
    int width = 0;
    int height = 0;
    double dpi = 0.0;
    std::vector<unsigned char> pixels;

    bool dark(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)] < 128;
    }
    double mm(double pixels) const { return pixels * 25.4 / dpi; }
    int px(double mm) const { return static_cast<int>(mm / 25.4 * dpi); }

    // Dark runs of column x between rows y0 and y1 (exclusive), top first.
    std::vector<Run> columnRuns(int x, int y0, int y1) const {
        return runs(y0, y1, [&](int y) { return dark(x, y); });
    }
    // Dark runs of row y between columns x0 and x1 (exclusive), left first.
    std::vector<Run> rowRuns(int y, int x0, int x1) const {
        return runs(x0, x1, [&](int x) { return dark(x, y); });
    }

  private:
    template <typename Dark>
    static std::vector<Run> runs(int from, int to, Dark isDark) {
        std::vector<Run> found;
        for (int i = from; i < to; ++i) {
            if (!isDark(i)) {
                continue;
            }
            if (!found.empty() && found.back().last == i - 1) {
                found.back().last = i;
            } else {
                found.push_back({i, i});
            }
        }
        return found;
    }
};

// Reads a binary (P5) grey map of 8-bit depth.
inline std::optional<GrayPage> readPgm(const std::string& path, double dpi) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    GrayPage page;
    int maxValue = 0;
    if (!(in >> magic >> page.width >> page.height >> maxValue) || magic != "P5" ||
        maxValue != 255) {
        return std::nullopt;
    }
    in.get();
    page.pixels.resize(static_cast<std::size_t>(page.width) *
                       static_cast<std::size_t>(page.height));
    if (!in.read(reinterpret_cast<char*>(page.pixels.data()),
                 static_cast<std::streamsize>(page.pixels.size()))) {
        return std::nullopt;
    }
    page.dpi = dpi;
    return page;
}

// The first page of a PDF in grey at dpi; scratchBase names the temporary image (no suffix).
inline std::optional<GrayPage> rasterisePdf(const std::string& pdf, int dpi,
                                            const std::string& scratchBase) {
    const std::string command = "pdftoppm -r " + std::to_string(dpi) + " -gray -singlefile '" +
                                pdf + "' '" + scratchBase + "'";
    if (std::system(command.c_str()) != 0) {
        return std::nullopt;
    }
    auto page = readPgm(scratchBase + ".pgm", dpi);
    std::remove((scratchBase + ".pgm").c_str());
    return page;
}

}  // namespace quorvel::test
