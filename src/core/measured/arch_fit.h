// The shape factor (and, if asked, the arch height and width) that bring a station's designed
// arch closest to its measured points: least squares of the vertical deviations.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "crossarch/station_arch.h"
#include "document/arching_document.h"
#include "document/measured_points.h"

namespace quorvel {

inline constexpr double kMinFittedShape = 0.0;
inline constexpr double kMaxFittedShape = 5.0;
inline constexpr std::size_t kMinPointsPerStation = 3;

struct StationFit {
    std::string station;
    int slot = -1;
    StationArch before;
    StationArch after;
    Deviation deviationBefore;
    Deviation deviationAfter;
};

StationFit fitStation(const StationArch& design, const std::vector<MeasuredPoint>& points,
                      bool alsoSize);

// Why the points cannot be set against this design, naming the station and the line: a station
// the design does not have, fewer than three points, a point beyond the rim. Nothing when
// they can.
std::optional<std::string> checkMeasuredAgainstDesign(const ArchingDocument& doc,
                                                      const MeasuredArches& arches);

// The slot of the design's row with this id among rows 0 to N - 1, or -1.
int slotOfStation(const ArchingDocument& doc, const std::string& station);

// Fits every measured station of the design (only `station` when it is given); call after
// checkMeasuredAgainstDesign found nothing.
std::vector<StationFit> fitDesign(const ArchingDocument& doc, const MeasuredArches& arches,
                                  bool alsoSize, const std::string& station = {});

// Writes a fit's values into the design's row: the shape factor, and the height and width when
// they were fitted too, as short texts.
void applyFit(ArchingDocument& doc, const StationFit& fit, bool alsoSize);

}  // namespace quorvel
