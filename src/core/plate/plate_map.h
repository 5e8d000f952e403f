// The plate map: the outline, the contour lines at an interval with their heights, and the
// stations across, drawn at full size through the drawing surface, or given as a cut drawing
// for DXF with each contour on a layer named for its height.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/arching_document.h"
#include "export/cut_drawing.h"
#include "plate/contours.h"
#include "plate/height_grid.h"
#include "plate/plate_surface.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// The intervals the map offers; 1 mm unless another is chosen.
inline constexpr double kMapIntervals[] = {0.5, 1.0, 2.0};
inline constexpr double kDefaultMapInterval = 1.0;
// The grid the contours are traced on: fine enough that a line lies within a tenth or two of a
// millimetre of its height.
inline constexpr double kContourGridStep = 0.5;
// Room round the plate, surface millimetres: above it for the title, beside it for the station
// positions, and a little below (a violin's map then takes two rows of letter sheets).
inline constexpr double kMapMargin = 12.0;
inline constexpr double kMapBottomMargin = 4.0;

inline constexpr const char* kDerivedOutlineNote = "Outline derived from the stations";

// A point marked on the map with a short text beside it (a measured thickness's deviation).
struct MapMark {
    double x = 0.0;
    double y = 0.0;
    std::string text;
};

struct PlateMap {
    PlateSurface plate;
    double interval = kDefaultMapInterval;
    std::vector<ContourLine> contours;
    std::string title;
    // Upright, the lower end at the bottom as the plate lies on the bench; or turned a quarter
    // clockwise, the lower end at the left, where that takes fewer sheets of paper.
    bool lengthAcross = false;
    // Marked points and lines said under the title; a plain map has none.
    std::vector<MapMark> marks = {};
    std::vector<std::string> notes = {};
};

struct PlateMapBuild {
    std::optional<PlateMap> map;
    std::string message;                // why there is no map
    std::vector<std::string> warnings;  // shown without stopping
};

// Whether the map's contours are traced: a height grid or a solid never draws them.
enum class MapContours { Traced, Skipped };

PlateMapBuild buildPlateMap(const ArchingDocument& doc, double interval,
                            std::optional<PlateOutline> outline = {},
                            MapContours contours = MapContours::Traced);

// The map's extent on a surface at 1:1, margins included: upright the plate's width across and
// its length up; turned, the other way round.
double plateMapWidth(const PlateMap& map);
double plateMapHeight(const PlateMap& map);

// Where a plate point lands on the surface, the map's top-left at (left, top), `scale` surface
// millimetres per plate millimetre.
struct MapPlacement {
    double left = 0.0;
    double top = 0.0;
    double scale = 1.0;

    // A plate point (x along, y across) on the surface, upright or turned as the map is.
    std::pair<double, double> point(const PlateMap& map, double x, double y) const;
    // For an upright map: the surface x of a y, the surface y of an x.
    double surfaceX(const PlateMap& map, double y) const;
    double surfaceY(const PlateMap& map, double x) const;
    // The plate point under a surface point (for the height under the pointer).
    double plateY(const PlateMap& map, double sx) const;
    double plateX(const PlateMap& map, double sy) const;
};

void drawPlateMap(DrawingSurface& s, const PlateMap& map, const MapPlacement& at);

// The map as a cut drawing, y up: the outline on OUTLINE, each contour on CONTOUR_<height>
// (15.5 mm is CONTOUR_15_5), the stations on MARKS and the outline's note on LABELS.
CutDrawing plateMapDrawing(const PlateMap& map);

}  // namespace quorvel
