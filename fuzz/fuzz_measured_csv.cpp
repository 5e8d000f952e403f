// Fuzzes the measured-arches CSV reader: any bytes give points or a message, never a crash or a
// sanitizer report; the points read write back and read again as themselves.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/file_error.h"
#include "document/measured_points.h"

namespace {

bool samePoints(const quorvel::MeasuredArches& a, const quorvel::MeasuredArches& b) {
    if (a.points.size() != b.points.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        const auto& p = a.points[i];
        const auto& q = b.points[i];
        if (p.station != q.station || p.y != q.y || p.height != q.height) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quorvel::MeasuredReadResult read = quorvel::parseMeasuredCsv(text);
    if (!read.arches) {
        if (read.error.empty()) {
            std::abort();  // a refusal always says why
        }
        return 0;
    }
    std::string written;
    try {
        written = quorvel::formatMeasuredCsv(*read.arches);
    } catch (const quorvel::FileError& error) {
        if (error.description().empty()) {
            std::abort();
        }
        return 0;  // a station the format cannot hold: refused, nothing written
    }
    const quorvel::MeasuredReadResult again = quorvel::parseMeasuredCsv(written);
    if (!again.arches || !samePoints(*read.arches, *again.arches)) {
        std::abort();
    }
    return 0;
}
