// AutoCAD's colour wheel, computed rather than tabled: each hue's channels at full brightness
// step by quarters (0, 63, 127, 191, 255; the pale shades from 127 up), and the darker shades
// scale those, rounded, as the table CAD programs ship does.
#include "export/cad_colours.h"

#include <array>
#include <cmath>

namespace quorvel {

Rgb aciColour(int number) {
    constexpr std::array<Rgb, 9> basic{{{255, 0, 0},
                                        {255, 255, 0},
                                        {0, 255, 0},
                                        {0, 255, 255},
                                        {0, 0, 255},
                                        {255, 0, 255},
                                        {0, 0, 0},
                                        {128, 128, 128},
                                        {192, 192, 192}}};
    if (number >= 1 && number <= 9) {
        return basic[static_cast<std::size_t>(number - 1)];
    }
    if (number < 10 || number > 249) {
        return {};
    }
    const int hue = number / 10 - 1;  // 0 .. 23, red at 0, green at 8, blue at 16
    const int step = hue % 4;
    // Each channel in quarters, round the six sectors of the wheel.
    constexpr int kSectors = 6;
    const std::array<std::array<int, 3>, kSectors> wheel{{{4, step, 0},
                                                          {4 - step, 4, 0},
                                                          {0, 4, step},
                                                          {0, 4 - step, 4},
                                                          {step, 0, 4},
                                                          {4, 0, 4 - step}}};
    constexpr std::array<int, 5> full{0, 63, 127, 191, 255};
    constexpr std::array<int, 5> pale{127, 159, 191, 223, 255};
    constexpr std::array<int, 5> brightness{255, 165, 127, 76, 38};
    const int shade = number % 10;
    const int value = brightness[static_cast<std::size_t>(shade / 2)];
    std::array<int, 3> rgb{};
    for (std::size_t c = 0; c < 3; ++c) {
        const auto q = static_cast<std::size_t>(wheel[static_cast<std::size_t>(hue / 4)][c]);
        const int top = shade % 2 == 0 ? full[q] : pale[q];
        rgb[c] = static_cast<int>(std::lround(top * value / 255.0));
    }
    return {rgb[0], rgb[1], rgb[2]};
}

}  // namespace quorvel
