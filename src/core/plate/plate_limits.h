// The plates the map is made for: a design beyond them is refused before any sampling, with a
// message naming the value, so every map finishes in seconds and bounded memory.
#pragma once

#include <optional>
#include <string>

#include "document/arching_document.h"

namespace quorvel {

class PlateSurface;

// A double bass's plate is about 1200 mm long and 750 mm wide: every length, width and edge
// zone of a plate the map draws lies within this.
inline constexpr double kMaxMapPlateSize = 1500.0;
// No instrument's arch rises near this; each contour level is another line to trace.
inline constexpr double kMaxMapHeight = 100.0;
// The most points a height grid (CSV, STL) holds: a violin at 0.1 mm takes about 8 million.
inline constexpr double kMaxGridPoints = 2.0e7;

// Why the design makes no map before its surface is built: what export refuses (in export's
// words), then a length, width or height beyond the map's limits.
std::optional<std::string> mapDesignRefusal(const ArchingDocument& doc);

// Why the built surface makes no map: a long arch that rises beyond kMaxMapHeight or below
// -kMaxMapHeight between its stations (slope factors far from any plate's), or cannot be
// computed.
std::optional<std::string> mapSurfaceRefusal(const PlateSurface& plate);

// Why the plate is not sampled at `step` (the --grid of CSV and STL): too many points.
std::optional<std::string> heightGridRefusal(const PlateSurface& plate, double step);

}  // namespace quorvel
