// Scaling a design to another size: along the plate by one factor, across it by another and in
// height by a third. Shape factors, slopes and the printer scale factor are proportions and stay.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/arching_document.h"

namespace quorvel {

struct ScaleFactors {
    double length = 1.0;  // station positions and the plate length
    double width = 1.0;   // arch widths and edge lengths
    double height = 1.0;  // arch heights, edge rises and edge thicknesses
};

// A design scaled by more than four or less than a quarter is no longer the same instrument: a
// factor outside these bounds is a slip of the keyboard.
inline constexpr double kMinScaleFactor = 0.25;
inline constexpr double kMaxScaleFactor = 4.0;
// Scaled values are written to a tenth of a millimetre, as a maker measures.
inline constexpr int kScaledDecimals = 1;

// Why one factor cannot be used ("The length factor 5 lies outside 0.25 to 4"); nothing when it
// can. `which` names it: "length", "width" or "height".
std::optional<std::string> scaleFactorRefusal(const char* which, double factor);
// The first refusal of the three factors; nothing when all can be used.
std::optional<std::string> scaleFactorsRefusal(const ScaleFactors& factors);

// The length factor that makes the design's plate length `wantedLength`, or why there is none
// (a design without a plate length, or a factor outside the bounds).
struct LengthFactor {
    std::optional<double> factor;
    std::string message;
};
LengthFactor lengthFactorFor(const ArchingDocument& doc, double wantedLength);

// One value the scaling changes: where it lives, its caption and its texts before and after.
struct ScaledValue {
    enum class Place { Row, Field, Draft };
    Place place = Place::Row;
    int slot = 0;  // Row: the table slot
    Column column = Column::ArchPosition;
    Field field = Field::PlateLength;
    std::string caption;  // "Lower bout Arch Pos", "Total Plate Length", "Extra arch Edge Rise"
    std::string before;
    std::string after;
};

// Every value the factors scale, in the table's order (the rows shown, bottom row first), then
// the plate length, then the extra arch's stored values. An empty text stays empty.
std::vector<ScaledValue> scaledValues(const ArchingDocument& doc, const ScaleFactors& factors);

// Writes the scaled texts into the document.
void applyScaledValues(ArchingDocument& doc, const std::vector<ScaledValue>& values);

// Both in one: the design scaled by the factors, which the caller has checked.
void scaleDesign(ArchingDocument& doc, const ScaleFactors& factors);

}  // namespace quorvel
