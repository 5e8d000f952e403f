// Fuzzes the cut templates: any design the arching-file reader makes of the bytes, with the
// card's options taken from the first bytes, gives its templates or a message, never a crash or
// a sanitizer report; every template lies finite inside its drawing, and the SVG written of it
// holds no character XML cannot hold.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/arching_document.h"
#include "document/arching_file.h"
#include "export/cut_svg.h"
#include "export/cut_templates.h"

namespace {

constexpr std::size_t kOptionBytes = 2;

// The options a maker can choose, from two bytes: form, labels, strokes, notch, a hanging hole,
// and a depth and label height among those the command line accepts.
quorvel::CutOptions optionsOf(const std::uint8_t* bytes) {
    quorvel::CutOptions options;
    options.form =
        (bytes[0] & 1) != 0 ? quorvel::TemplateForm::Section : quorvel::TemplateForm::Gauge;
    options.labels = (bytes[0] & 2) == 0;
    options.strokes = (bytes[0] & 4) != 0;
    options.notch = (bytes[0] & 8) != 0;
    options.holeDiameter = (bytes[0] & 16) != 0 ? 6.0 : 0.0;
    options.depth = quorvel::kMinTemplateDepth + (bytes[1] & 0x3F);
    options.labelHeight = quorvel::kMinLabelHeight + (bytes[1] >> 6) * 3.0;
    return options;
}

bool inside(double value, double extent) {
    constexpr double kSlack = 1e-6;
    return std::isfinite(value) && value >= -kSlack && value <= extent + kSlack;
}

void check(const quorvel::CutResult& result) {
    if (!result.drawing) {
        if (result.message.empty()) {
            std::abort();  // a refusal always says why
        }
        return;
    }
    const quorvel::CutDrawing& drawing = *result.drawing;
    for (const quorvel::CutTemplate& t : drawing.templates) {
        for (const quorvel::CutPoint& p : t.outline) {
            if (!inside(p.x, drawing.width) || !inside(p.y, drawing.height)) {
                std::abort();
            }
        }
    }
    for (const char c : quorvel::cutDrawingSvg(drawing)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kOptionBytes) {
        return 0;
    }
    quorvel::ArchingDocument doc;
    const std::string_view design(reinterpret_cast<const char*>(data) + kOptionBytes,
                                  size - kOptionBytes);
    if (!quorvel::readArchingBytes(doc, design).filled()) {
        return 0;
    }
    const quorvel::CutOptions options = optionsOf(data);
    check(quorvel::crossArchCutDrawing(doc, options));
    check(quorvel::longArchCutDrawing(doc, options));
    return 0;
}
