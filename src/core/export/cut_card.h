// Turning a sampled profile into a closed card with its marks and labels, and laying cards out.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "export/cut_drawing.h"
#include "export/cut_templates.h"

namespace quorvel {

// A profile from one end of the card to the other, left to right, in plate millimetres (y up).
struct CardProfile {
    std::string name;  // the card as a warning names it: the station's name, or "long arch"
    std::vector<CutPoint> profile;
    // The lower of the plate's ends on the profile, which a section card's base stands under.
    double feet = 0.0;
    // The crown's true height where the samples pass beside it (the apex of a whole arch).
    double crown = -std::numeric_limits<double>::infinity();
    std::vector<CutPoint> marks;  // points on the profile that get a tick into the card
    std::vector<std::string> labelLines;
    double labelCentreX = 0.0;
    // Where a full cross arch's centre line meets the card, which a notch marks.
    std::optional<double> centreLine;
};

// Appends the point unless it repeats the last one exactly.
void appendPoint(std::vector<CutPoint>& points, CutPoint p);

// The card of the given form: the profile, straight down or up at its end, across, and back.
// The labels stand in the band of the card's depth, which the profile never enters; label
// lines that do not fit the card at the least label height are left out with a warning.
CutTemplate closeCard(const CardProfile& card, const CutOptions& options,
                      std::vector<std::string>& warnings);

// Moves everything the template holds.
void translateTemplate(CutTemplate& t, double dx, double dy);

// False when any coordinate is not a finite number (values no plate has).
bool isFinite(const CutTemplate& t);

// The templates one above another, the first at the bottom, their left ends at x = 0.
CutDrawing stackTemplates(std::vector<CutTemplate> templates, std::string title);

// No laser bed or router table takes a card longer than this; a value beyond it is a typing
// slip, and sampling it at the printer's steps would make a file of gigabytes.
inline constexpr double kMaxTemplateSize = 3000.0;

inline constexpr const char* kTooLargeMessage =
    "These values make a template larger than 3000 mm; check the widths, edge lengths, "
    "heights and positions";

// True when the value is a number no larger than kMaxTemplateSize either way.
bool withinTemplateSize(double value);

inline constexpr const char* kNotComputableMessage =
    "These values give the arch a point that cannot be computed; check the lengths, "
    "positions and heights";

}  // namespace quorvel
