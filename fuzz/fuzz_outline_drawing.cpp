// Fuzzes the outline readers: any bytes read as SVG and as DXF give either a message or a
// drawing of finite points, never a crash or a hang.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "plate/outline_drawing.h"

namespace {

void check(const quorvel::OutlineParse& parsed) {
    if (!parsed.drawing) {
        if (parsed.message.empty()) {
            std::abort();
        }
        return;
    }
    for (const auto& [across, up] : parsed.drawing->points) {
        if (!std::isfinite(across) || !std::isfinite(up)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(quorvel::parseSvgOutline(text));
    check(quorvel::parseDxfOutline(text));
    return 0;
}
