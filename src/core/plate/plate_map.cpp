// Drawing the plate map.
#include "plate/plate_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "document/number_format.h"
#include "export/cad_colours.h"
#include "export/label_metrics.h"
#include "plate/map_labels.h"
#include "ports/tick_mark.h"

namespace quorvel {
namespace {

constexpr double kLabelPoints = 6.0;
constexpr double kTitlePoints = 10.0;
constexpr double kOutlineStep = 0.5;
constexpr double kMarkHalf = 1.0;  // half a mark's cross, surface millimetres
constexpr double kNoteTop = 6.0;
constexpr double kNoteSpacing = 3.0;
constexpr const char* kOutlineLayer = "OUTLINE";

std::string heightText(double level) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", level);
    return text;
}

// A station named as the table names it: "LB 62 mm".
std::string stationName(const PlateSurface::Station& station) {
    return station.id + " " + formatGeneral(static_cast<float>(station.x), ".") + " mm";
}

constexpr double kStationLabelHeight = 2.0;
constexpr double kStationLabelInset = 3.0;
constexpr double kLabelClearance = 0.5;
constexpr double kLabelSearchStep = 0.5;

// A box in plate millimetres: x along, y across.
struct PlateBox {
    double x0, x1, y0, y1;
};

// Whether the segment from p to q passes through the box (Liang-Barsky).
bool segmentMeetsBox(std::pair<double, double> p, std::pair<double, double> q, const PlateBox& b) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = q.first - p.first;
    const double dy = q.second - p.second;
    const double ds[4] = {-dx, dx, -dy, dy};
    const double gaps[4] = {p.first - b.x0, b.x1 - p.first, p.second - b.y0, b.y1 - p.second};
    for (int k = 0; k < 4; ++k) {
        if (ds[k] == 0.0) {
            if (gaps[k] < 0.0) {
                return false;
            }
            continue;
        }
        const double t = gaps[k] / ds[k];
        if (ds[k] < 0.0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        if (t0 > t1) {
            return false;
        }
    }
    return true;
}

bool clearOfContours(const std::vector<ContourLine>& contours, const PlateBox& b) {
    for (const ContourLine& line : contours) {
        const std::size_t n = line.points.size();
        for (std::size_t k = 0; k + 1 < n + (line.closed ? 1 : 0); ++k) {
            if (segmentMeetsBox(line.points[k], line.points[(k + 1) % n], b)) {
                return false;
            }
        }
    }
    return true;
}

// Where a station's name stands in the DXF, as the y across of its middle: just above its
// line, inside the plate right of the centre line as near the rim as it keeps clear of the
// outline and of every contour; where no such place is, past the outline on the right.
double stationLabelMiddle(const PlateMap& map, const PlateSurface::Station& station, double width) {
    const PlateOutline& rim = map.plate.outline();
    const double x0 = station.x + 1.0 - 0.3 * kStationLabelHeight - kLabelClearance;
    const double x1 = station.x + 1.0 + 1.2 * kStationLabelHeight + kLabelClearance;
    const double inner = std::min(rim.halfWidth(x0), rim.halfWidth(x1));
    const double reach = width / 2.0 + kLabelClearance;
    for (double middle = inner - kStationLabelInset - width / 2.0; middle - reach > 0.0;
         middle -= kLabelSearchStep) {
        if (clearOfContours(map.contours, {x0, x1, middle - reach, middle + reach})) {
            return middle;
        }
    }
    return std::max(rim.halfWidth(x0), rim.halfWidth(x1)) + 1.0 + reach;
}

// AutoCAD colours of a level's own: the 24 hues of the colour wheel (10, 20, ... 240), seven
// apart so neighbouring levels differ, then the same hues darker; 120 levels have a colour
// each.
int levelColour(const std::vector<double>& levels, double level) {
    const auto index =
        static_cast<int>(std::lower_bound(levels.begin(), levels.end(), level) - levels.begin());
    const int hue = index * 7 % 24;
    const int shade = index / 24 % 5;
    return 10 + 10 * hue + 2 * shade;
}

// The map's levels, lowest first, each once.
std::vector<double> mapLevels(const PlateMap& map) {
    std::vector<double> levels;
    for (const ContourLine& line : map.contours) {
        levels.push_back(line.level);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

// A level's layer: CONTOUR_15_5 for 15.5 mm (layer names of old DXF readers hold letters,
// digits, "-" and "_" only).
std::string contourLayer(double level) {
    std::string layer = "CONTOUR_" + heightText(level);
    std::replace(layer.begin(), layer.end(), '.', '_');
    return layer;
}

Layer surfaceLayer(const std::string& name, int colour) {
    return {name, aciColour(colour)};
}

}  // namespace

PlateMapBuild buildPlateMap(const ArchingDocument& doc, double interval,
                            std::optional<PlateOutline> outline, MapContours contours) {
    PlateMapBuild result;
    PlateBuild built = PlateSurface::build(doc, std::move(outline));
    result.warnings = built.warnings;
    if (!built.surface) {
        result.message = built.message;
        return result;
    }
    PlateMap map{std::move(*built.surface), interval, {}, doc.text(Field::DesignTitle)};
    if (contours == MapContours::Traced) {
        map.contours = traceContours(map.plate, kContourGridStep, interval);
    }
    result.map = std::move(map);
    return result;
}

namespace {

double acrossExtent(const PlateMap& map) {
    return 2.0 * map.plate.outline().widest() + 2.0 * kMapMargin;
}

double alongExtent(const PlateMap& map) {
    return map.plate.xMax() - map.plate.xMin() + kMapMargin + kMapBottomMargin;
}

}  // namespace

double plateMapWidth(const PlateMap& map) {
    return map.lengthAcross ? alongExtent(map) : acrossExtent(map);
}

double plateMapHeight(const PlateMap& map) {
    return map.lengthAcross ? acrossExtent(map) : alongExtent(map);
}

std::pair<double, double> MapPlacement::point(const PlateMap& map, double x, double y) const {
    if (!map.lengthAcross) {
        return {surfaceX(map, y), surfaceY(map, x)};
    }
    // Turned a quarter clockwise: the lower end at the left, the left of the plate at the top.
    return {left + scale * (kMapBottomMargin + x - map.plate.xMin()),
            top + scale * (acrossExtent(map) / 2.0 + y)};
}

double MapPlacement::surfaceX(const PlateMap& map, double y) const {
    return left + scale * (plateMapWidth(map) / 2.0 + y);
}

double MapPlacement::surfaceY(const PlateMap& map, double x) const {
    return top + scale * (kMapMargin + map.plate.xMax() - x);
}

double MapPlacement::plateY(const PlateMap& map, double sx) const {
    return (sx - left) / scale - plateMapWidth(map) / 2.0;
}

double MapPlacement::plateX(const PlateMap& map, double sy) const {
    return kMapMargin + map.plate.xMax() - (sy - top) / scale;
}

namespace {

// The index of the point a contour's label stands nearest when it can: where the line is nearest
// the centre line's right, clear of the stations.
std::size_t preferredLabelPoint(const ContourLine& line) {
    std::size_t best = 0;
    for (std::size_t k = 0; k < line.points.size(); ++k) {
        const auto& p = line.points[k];
        const auto& b = line.points[best];
        if (p.second > 0.0 && (b.second <= 0.0 || p.first > b.first)) {
            best = k;
        }
    }
    return best;
}

// A station's position moves outward at most this many half millimetres, within the margin.
constexpr int kStationSlideSteps = 16;

// A text's box where it is printed with its top-left at (x, y).
RectMm textBox(const DrawingSurface& s, double x, double y, const std::string& text,
               double points) {
    return {x, y, s.textWidthAt(text, points), s.lineHeightAt(points)};
}

}  // namespace

void drawPlateMap(DrawingSurface& s, const PlateMap& map, const MapPlacement& at) {
    const auto onSurface = [&](const std::vector<std::pair<double, double>>& points, bool closed) {
        Polyline out;
        for (std::size_t k = 0; k < points.size() + (closed && !points.empty() ? 1 : 0); ++k) {
            const auto& p = points[k % points.size()];
            const auto [sx, sy] = at.point(map, p.first, p.second);
            out.push_back({sx, sy});
        }
        return out;
    };
    const auto polyline = [&](const Polyline& points) {
        if (points.empty()) {
            return;
        }
        s.setCurrentX(points.front().x);
        s.setCurrentY(points.front().y);
        for (std::size_t k = 1; k < points.size(); ++k) {
            s.lineTo(points[k].x, points[k].y);
        }
    };
    // The texts that stand where they are: the title and the note.
    struct Fixed {
        PointMm at;
        std::string text;
        double points;
    };
    std::vector<Fixed> fixed;
    fixed.push_back({{at.left + at.scale * 2.0, at.top + at.scale * 1.0},
                     map.title + "  -  contours every " + heightText(map.interval) + " mm",
                     kTitlePoints});
    std::vector<std::string> notes = map.notes;
    if (map.plate.outline().derived()) {
        notes.insert(notes.begin(), kDerivedOutlineNote);
    }
    for (std::size_t k = 0; k < notes.size(); ++k) {
        fixed.push_back({{at.left + at.scale * 2.0,
                          at.top + at.scale * (kNoteTop + kNoteSpacing * static_cast<double>(k))},
                         notes[k],
                         kLabelPoints});
    }
    std::vector<RectMm> keepOff;
    for (const Fixed& f : fixed) {
        keepOff.push_back(textBox(s, f.at.x, f.at.y, f.text, f.points));
    }
    for (const MapMark& mark : map.marks) {  // a mark's cross and its text
        const auto [sx, sy] = at.point(map, mark.x, mark.y);
        keepOff.push_back({sx - kMarkHalf, sy - kMarkHalf,
                           2.0 * kMarkHalf + 0.4 + s.textWidthAt(mark.text, kLabelPoints),
                           2.0 * kMarkHalf});
    }
    // Each station's position beside the end of its line, moved out past the outline where the
    // outline bulges over it.
    std::vector<Polyline> obstacles{onSurface(map.plate.outline().polygon(kOutlineStep), true)};
    std::vector<std::string> positions;
    std::vector<MovableText> movable;
    for (const PlateSurface::Station& station : map.plate.stations()) {
        obstacles.push_back(
            onSurface({{station.x, -station.halfSpan}, {station.x, station.halfSpan}}, false));
        const auto [sx, sy] = at.point(map, station.x, station.halfSpan);
        positions.push_back(formatGeneral(static_cast<float>(station.x), ".") + " mm");
        const PointMm outward = map.lengthAcross ? PointMm{0.0, 0.5} : PointMm{0.5, 0.0};
        movable.push_back({textBox(s, sx + 1.0, sy + (map.lengthAcross ? 0.5 : -1.2),
                                   positions.back(), kLabelPoints),
                           outward, kStationSlideSteps});
    }
    std::vector<LabelledLine> contours;
    for (const ContourLine& line : map.contours) {
        contours.push_back({onSurface(line.points, line.closed), heightText(line.level),
                            preferredLabelPoint(line)});
    }
    const PlacedLabels placed =
        placeLineLabels(s, kLabelPoints, contours, obstacles, keepOff, movable);
    // Each kind of line on the layer the DXF gives it, for a device that keeps layers.
    const Layer labels = surfaceLayer(kLabelsLayer, kLabelsLayerColour);
    const Layer marks = surfaceLayer(kMarksLayer, kMarksLayerColour);
    s.setLayer(surfaceLayer(kOutlineLayer, kPlainLayerColour));
    polyline(obstacles.front());
    const std::vector<double> levels = mapLevels(map);
    for (std::size_t k = 0; k < placed.lines.size(); ++k) {
        const double level = map.contours[placed.lineOf[k]].level;
        if (k == 0 || level != map.contours[placed.lineOf[k - 1]].level) {
            s.setLayer(surfaceLayer(contourLayer(level), levelColour(levels, level)));
        }
        polyline(placed.lines[k]);
    }
    s.setLayer(marks);
    for (std::size_t k = 1; k < obstacles.size(); ++k) {
        polyline(obstacles[k]);
    }
    s.setLayer(labels);
    s.setFontSize(FontSize{kLabelPoints});
    for (const MapLabel& label : placed.labels) {
        s.setCurrentX(label.topLeft.x);
        s.setCurrentY(label.topLeft.y);
        s.print(label.text);
    }
    for (std::size_t k = 0; k < positions.size(); ++k) {
        s.setCurrentX(placed.moved[k].x);
        s.setCurrentY(placed.moved[k].y);
        s.print(positions[k]);
    }
    for (const MapMark& mark : map.marks) {
        const auto [sx, sy] = at.point(map, mark.x, mark.y);
        constexpr double a = kMarkHalf;
        s.setLayer(marks);
        s.line(sx - a, sy - a, sx + a, sy + a);
        s.line(sx - a, sy + a, sx + a, sy - a);
        s.setLayer(labels);
        s.setCurrentX(sx + a + 0.4);
        s.setCurrentY(sy - 1.0);
        s.print(mark.text);
    }
    for (const Fixed& f : fixed) {
        s.setFontSize(FontSize{f.points});
        s.setCurrentX(f.at.x);
        s.setCurrentY(f.at.y);
        s.print(f.text);
    }
}

CutDrawing plateMapDrawing(const PlateMap& map) {
    CutDrawing d;
    d.title = map.title;
    const std::vector<double> levels = mapLevels(map);
    d.width = plateMapWidth(map);
    d.height = plateMapHeight(map);
    // y up as in CAD: the lower end at the bottom, the centre line in the middle.
    const auto point = [&](double x, double y) {
        return CutPoint{d.width / 2.0 + y, kMapBottomMargin + x - map.plate.xMin()};
    };
    const auto ring = [&](const std::vector<std::pair<double, double>>& points, std::string layer) {
        CutTemplate t;
        t.layer = std::move(layer);
        for (const auto& [x, y] : points) {
            t.outline.push_back(point(x, y));
        }
        return t;
    };
    const PlateOutline& rim = map.plate.outline();
    CutTemplate outline = ring(rim.polygon(kOutlineStep), kOutlineLayer);
    outline.marks.push_back({point(rim.xMin(), 0.0), point(rim.xMax(), 0.0)});  // centre line
    for (const PlateSurface::Station& station : map.plate.stations()) {
        const double half = rim.halfWidth(station.x);
        outline.marks.push_back({point(station.x, -half), point(station.x, half)});
        const std::string name = stationName(station);
        const double width = labelWidth(name, kStationLabelHeight);
        outline.labels.push_back({point(station.x + 1.0, stationLabelMiddle(map, station, width)),
                                  kStationLabelHeight, name, width});
    }
    if (map.plate.outline().derived()) {
        // In the margin above the plate's upper end, clear of the outline and every line.
        const double height = 2.5;
        outline.labels.push_back({{d.width / 2.0, d.height - kMapMargin / 2.0 - height / 2.0},
                                  height,
                                  kDerivedOutlineNote,
                                  labelWidth(kDerivedOutlineNote, height)});
    }
    d.templates.push_back(std::move(outline));
    for (const ContourLine& line : map.contours) {
        CutTemplate contour = ring(line.points, contourLayer(line.level));
        contour.closed = line.closed;
        contour.elevation = line.level;
        contour.colour = levelColour(levels, line.level);
        d.templates.push_back(std::move(contour));
    }
    return d;
}

}  // namespace quorvel
