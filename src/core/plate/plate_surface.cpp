// Building the plate surface from the design, and its heights.
#include "plate/plate_surface.h"

#include <algorithm>
#include <cmath>

#include "crossarch/cross_arch_profile.h"
#include "crossarch/station_arch.h"
#include "document/number_format.h"
#include "document/parse_number.h"
#include "longarch/long_arch_commands.h"
#include "longarch/long_arch_profile.h"
#include "plate/plate_limits.h"

namespace quorvel {
namespace {

// Samples of each station's normalised shape from the centre line to the rim: 2048 intervals,
// about a tenth of a millimetre across a cello's widest half, so the heights read between
// samples stay far inside the map's contour and grid steps; one more sample puts the rim on one.
constexpr int kShapeSamples = 2049;

double smoothWeight(double w) {
    w = std::clamp(w, 0.0, 1.0);
    return w * w * (3.0 - 2.0 * w);
}

// Linear between samples and held at the end values beyond them. The list must not be empty and xs
// must strictly increase, or the division below could be by zero.
double interpolate(const std::vector<double>& xs, const std::vector<double>& zs, double x) {
    if (x <= xs.front()) {
        return zs.front();
    }
    if (x >= xs.back()) {
        return zs.back();
    }
    const auto upper = std::upper_bound(xs.begin(), xs.end(), x);
    // The first sample beyond x. The returns above keep it between 1 and the last index, so i - 1
    // is valid.
    const std::size_t i = static_cast<std::size_t>(upper - xs.begin());
    const double t = (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
    return zs[i - 1] + t * (zs[i] - zs[i - 1]);
}

// Collects the long arch's samples, both ends' edge zones included.
class ArchSampler final : public SectionWalker {
  public:
    std::vector<std::pair<double, double>> points;
    std::vector<std::string> warnings;

    // Called with an end's solution; an unsolved end adds a warning but does not stop the build.
    void endSolved(ArchEnd, const EndSectionSolution& end) override {
        if (!end.solved) {
            warnings.emplace_back(kEndSectionMessage);
        }
    }
    void sample(PlanePoint p) override { points.emplace_back(p.x, p.y); }
};

std::string stationName(const CrossArchRow& row) {
    return row.rowName.empty() ? row.rowId : row.rowName;
}

// Gives the reason a station cannot be mapped, or nothing. The later steps depend on these checks:
// stationOf divides by the rise, and sectionAt by the distance between stations.
std::optional<std::string> checkStation(const ArchingDocument& doc, int slot) {
    const CrossArchRow& row = doc.row(slot);
    const StationArch arch = StationArch::fromRow(row);
    const double x = parseNumber(row.text(Column::ArchPosition));
    // Written as a negated comparison so that a width that is not a number is refused too; the
    // checks below do the same.
    if (!(arch.archWidth > 0.0)) {
        return "The plate map needs a width: the Arch Width of " + stationName(row) + " is " +
               formatGeneral(static_cast<float>(arch.archWidth), ".");
    }
    if (!(arch.archHeight > arch.edgeThickness)) {
        return "The plate map needs each arch above its edge: the Arch Height of " +
               stationName(row) + " is not above its Edge Thickness";
    }
    if (slot > 0 && !(x > parseNumber(doc.row(slot - 1).text(Column::ArchPosition)))) {
        return "The plate map needs the stations in order along the plate: " + stationName(row) +
               " does not lie beyond " + stationName(doc.row(slot - 1));
    }
    const double length = parseNumber(doc.text(Field::PlateLength));
    if (!(x > 0.0) || !(x < length)) {
        return "The plate map needs every station on the plate: " + stationName(row) +
               " does not lie between 0 and the Total Plate Length";
    }
    return std::nullopt;
}

// Expects a row that checkStation accepted. The shape is the height above the edge as a share of
// the rise: with an arch of 20 over an edge of 5, a height of 12.5 is stored as 0.5.
PlateSurface::Station stationOf(const CrossArchRow& row) {
    const StationArch arch = StationArch::fromRow(row);
    PlateSurface::Station s;
    s.id = row.rowId;
    s.x = parseNumber(row.text(Column::ArchPosition));
    s.halfSpan = arch.halfSpan();
    s.thickness = arch.edgeThickness;
    const double rise = arch.archHeight - arch.edgeThickness;
    s.shape.resize(kShapeSamples);
    for (int i = 0; i < kShapeSamples; ++i) {
        const double y = s.halfSpan * i / (kShapeSamples - 1);
        s.shape[static_cast<std::size_t>(i)] = (arch.heightAt(y) - arch.edgeThickness) / rise;
    }
    return s;
}

// Reads the shape at u, the share of the way from centre line to rim: 0.3 falls at 614.4, so four
// tenths of the way from sample 614 to 615.
double shapeOf(const PlateSurface::Station& s, double u) {
    const double at = std::clamp(u, 0.0, 1.0) * (kShapeSamples - 1);
    // Capped at 2047 so that i + 1 is still a sample; at the rim t is then 1 and the last sample
    // is read exactly.
    const auto i = static_cast<std::size_t>(std::min(at, kShapeSamples - 2.0));
    const double t = at - static_cast<double>(i);
    return s.shape[i] + t * (s.shape[i + 1] - s.shape[i]);
}

}  // namespace

// The checks run before anything is computed from the stations, and each refusal returns a message
// without a surface. The long arch is then sampled into one rising list of heights, and the
// outline comes last.
PlateBuild PlateSurface::build(const ArchingDocument& doc, std::optional<PlateOutline> outline) {
    PlateBuild result;
    if (const auto empty = checkCrossArchRows(doc, true)) {
        result.message = *empty;
        return result;
    }
    for (int slot = 0; slot < doc.rowCount(); ++slot) {
        if (const auto why = checkStation(doc, slot)) {
            result.message = *why;
            return result;
        }
    }
    if (auto why = mapDesignRefusal(doc)) {
        result.message = std::move(*why);
        return result;
    }
    PlateSurface plate;
    for (int slot = 0; slot < doc.rowCount(); ++slot) {
        plate.stations_.push_back(stationOf(doc.row(slot)));
    }
    LongArchProfile profile(doc, Precision::Paper);
    ArchSampler sampler;
    profile.walkSections(sampler);
    result.warnings = sampler.warnings;
    const double length = profile.plateLength();
    const auto& first = doc.row(0);
    const auto& last = doc.row(doc.rowCount() - 1);
    // A negative edge length counts as none, which keeps the plate's ends from moving inside its
    // length.
    const double lowerEdge = std::max(0.0, parseNumber(first.text(Column::EdgeLength)));
    const double upperEdge = std::max(0.0, parseNumber(last.text(Column::EdgeLength)));
    // The edge zones beyond both ends rise as the long arch's do.
    for (double u : profile.edgeSamples(ArchEnd::Lower)) {
        sampler.points.emplace_back(-u, profile.longArchEdgeRise(ArchEnd::Lower, u));
    }
    for (double u : profile.edgeSamples(ArchEnd::Upper)) {
        sampler.points.emplace_back(length + u, profile.longArchEdgeRise(ArchEnd::Upper, u));
    }
    // The zones' outer ends are added explicitly, so the heights reach as far as the derived
    // outline does.
    sampler.points.emplace_back(-lowerEdge, profile.longArchEdgeRise(ArchEnd::Lower, lowerEdge));
    sampler.points.emplace_back(length + upperEdge,
                                profile.longArchEdgeRise(ArchEnd::Upper, upperEdge));
    // Pairs sort by x and then by z, so where several points share an x the loop below keeps the
    // lowest. That loop leaves archX_ strictly increasing, as interpolate needs.
    std::stable_sort(sampler.points.begin(), sampler.points.end());
    for (const auto& [x, z] : sampler.points) {
        if (!plate.archX_.empty() && x <= plate.archX_.back()) {
            continue;  // a point that meets the next section's first
        }
        plate.archX_.push_back(x);
        plate.archZ_.push_back(z);
        plate.highest_ = std::max(plate.highest_, z);
    }
    // Runs once the stations and arch heights are in place but before outline_ is set, so this
    // check cannot rely on the outline.
    if (auto why = mapSurfaceRefusal(plate)) {
        result.message = std::move(*why);
        return result;
    }
    if (outline) {
        plate.outline_ = std::move(*outline);
    } else {
        // The half-width is 0 at both edge ends, which closes the outline. The station checks
        // already put every x strictly between these ends and in order, as throughPoints requires.
        std::vector<std::pair<double, double>> points{{-lowerEdge, 0.0}};
        for (const Station& s : plate.stations_) {
            points.emplace_back(s.x, s.halfSpan);
        }
        points.emplace_back(length + upperEdge, 0.0);
        plate.outline_ = PlateOutline::throughPoints(std::move(points), true);
    }
    result.surface = std::move(plate);
    return result;
}

double PlateSurface::centreHeight(double x) const {
    return interpolate(archX_, archZ_, x);
}

// Gathers everything that depends on x alone, so many heights across one section can reuse it. It
// points into stations_, so it must not outlive them.
PlateSurface::Section PlateSurface::sectionAt(double x) const {
    Section c;
    // Up to the first station and from the last one on, a and b are the same station, so blending
    // leaves its shape and thickness unchanged.
    if (x <= stations_.front().x) {
        c.a = c.b = &stations_.front();
    } else if (x >= stations_.back().x) {
        c.a = c.b = &stations_.back();
    } else {
        const auto next = std::upper_bound(stations_.begin(), stations_.end(), x,
                                           [](double v, const Station& s) { return v < s.x; });
        // The search finds the first station strictly beyond x, and the branches above guarantee
        // one on each side. Between stations at 100 and 200, x = 125 is a quarter of the way and
        // gets weight 0.15625.
        c.a = &*(next - 1);
        c.b = &*next;
        c.weight = smoothWeight((x - c.a->x) / (c.b->x - c.a->x));
    }
    const auto blend = [&c](double a, double b) { return (1.0 - c.weight) * a + c.weight * b; };
    c.thickness = blend(c.a->thickness, c.b->thickness);
    c.crown = centreHeight(x);
    c.span = outline_.halfWidth(x);
    if (!outline_.derived()) {
        // A maker's outline may differ from the stations' widths; at a station its own arch
        // wins, and between stations the difference fades as the shapes blend.
        c.span += blend(c.a->halfSpan - outline_.halfWidth(c.a->x),
                        c.b->halfSpan - outline_.halfWidth(c.b->x));
    }
    return c;
}

double PlateSurface::height(const Section& c, double y) const {
    // The absolute value makes both halves alike. Where the plate has no width the point counts as
    // the rim, which avoids dividing by zero.
    const double u = c.span > 0.0 ? std::abs(y) / c.span : 1.0;
    const double shape = (1.0 - c.weight) * shapeOf(*c.a, u) + c.weight * shapeOf(*c.b, u);
    // Shape 0 gives the edge thickness and 1 the crown: with 4, 16 and a shape of 0.5 the height
    // is 10. Both stations are read at the same share of the width, so their arches blend even
    // where their spans differ.
    return c.thickness + (c.crown - c.thickness) * shape;
}

}  // namespace quorvel
