// The cut templates of a design: one card per cross arch, or one for the whole long arch.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/arching_document.h"
#include "export/cut_drawing.h"

namespace quorvel {

// Gauge: the profile is the card's lower edge, a straight top line `depth` above the crown.
// Section: the profile is the card's upper edge, a straight base `depth` below the feet.
enum class TemplateForm { Gauge, Section };

inline constexpr double kDefaultTemplateDepth = 25.0;
// The thinnest card that still stands on its straight edge and takes a handling.
inline constexpr double kMinTemplateDepth = 5.0;
// A label's capital height: the printed labels' size, and the least a laser engraves legibly
// into plywood or acrylic.
inline constexpr double kDefaultLabelHeight = 2.0;
inline constexpr double kMinLabelHeight = 2.0;
inline constexpr double kMaxLabelHeight = 20.0;
// The cross-arch templates stand one above another with this much space between them.
inline constexpr double kTemplateGap = 10.0;

struct CutOptions {
    TemplateForm form = TemplateForm::Gauge;
    double depth = kDefaultTemplateDepth;  // millimetres, at least kMinTemplateDepth
    // The labels' capital height; a card too small for it takes them smaller, down to
    // kMinLabelHeight, and leaves out the lines that do not fit even so.
    double labelHeight = kDefaultLabelHeight;
    bool labels = true;
    // Labels measured for single-stroke lettering (engraveLabels draws them) instead of a font.
    bool strokes = false;
    // A V into the straight edge at the centre line of each full cross-arch card.
    bool notch = false;
    // A hanging hole of this diameter in the straight edge's left corner; none when 0.
    double holeDiameter = 0.0;
};

// The notch: this deep into the card, its sides at right angles.
inline constexpr double kNotchDepth = 2.0;
// Material left between a hanging hole and the card's edges.
inline constexpr double kHoleWall = 3.0;
inline constexpr double kMaxHoleDiameter = 20.0;

// The drawing, or the message that stopped it (nothing is to be written then), and the
// messages to show before the file is written, in their order.
struct CutResult {
    std::optional<CutDrawing> drawing;
    std::string message;
    std::vector<std::string> warnings;
};

// Every row 0 .. N - 1 as a template, full or half by the document's crossArchMode; the rows'
// height and width are checked first, as Print checks them.
CutResult crossArchCutDrawing(const ArchingDocument& doc, const CutOptions& options);

// The long arch from the lower rim to the upper rim as one template. A failed end-section
// search gives its message as a warning, lower end first, as Print shows it, and that end
// comes out flat.
CutResult longArchCutDrawing(const ArchingDocument& doc, const CutOptions& options);

// Whether the design's cross arches and its long arch stay within kMaxTemplateSize; export
// refuses them with kTooLargeMessage, and the plate map refuses them as export does.
bool crossArchesFitCards(const ArchingDocument& doc);
bool longArchFitsACard(const ArchingDocument& doc);

}  // namespace quorvel
