// Contours by the triangles of the mesh: each triangle a level crosses gives one segment, and
// the segments of a level join where they meet an edge; a segment's end on the outline has no
// other triangle and ends its line.
#include "plate/contours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "plate/plate_mesh.h"

namespace quorvel {
namespace {

// The edge a line crosses, by its two vertices' keys, lower first.
using EdgeKey = std::pair<std::int64_t, std::int64_t>;

struct Crossing {
    EdgeKey edge;
    double x = 0.0;
    double y = 0.0;
};

struct Segment {
    Crossing a;
    Crossing b;
};

// Where the surface itself meets the level between two vertices on either side of it, to a
// ten-thousandth of a millimetre: the surface bends between vertices, most at the plate's ends,
// where the rim runs down from the long arch's end to the cross arches' feet within a few
// millimetres.
constexpr double kLevelTolerance = 1e-4;
constexpr int kLevelSteps = 40;

class ContourCollector final : public MeshSink {
  public:
    ContourCollector(const HeightField& field, double interval)
        : field_(field), interval_(interval) {}

    void triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) override {
        const double low = std::min({a.z, b.z, c.z});
        const double high = std::max({a.z, b.z, c.z});
        for (auto k = static_cast<long>(std::ceil(low / interval_));
             static_cast<double>(k) * interval_ <= high; ++k) {
            cut(a, b, c, k);
        }
    }
    void rim(const MeshVertex&, const MeshVertex&) override {}

    std::map<long, std::vector<Segment>>& levels() { return levels_; }

  private:
    // The same for both triangles beside the edge: from its lower key, by regula falsi with
    // the Illinois step, which keeps both ends moving.
    Crossing along(const MeshVertex& p, const MeshVertex& q, double level) const {
        const MeshVertex& u = p.key < q.key ? p : q;
        const MeshVertex& v = p.key < q.key ? q : p;
        double t0 = 0.0;
        double t1 = 1.0;
        double f0 = u.z - level;
        double f1 = v.z - level;
        double t = f1 == f0 ? 0.5 : std::clamp(f0 / (f0 - f1), 0.0, 1.0);
        int side = 0;
        for (int k = 0; k < kLevelSteps && f0 != 0.0 && f1 != 0.0; ++k) {
            const double f = field_(u.x + t * (v.x - u.x), u.y + t * (v.y - u.y)) - level;
            if (std::abs(f) < kLevelTolerance) {
                break;
            }
            if ((f < 0.0) == (f0 < 0.0)) {
                t0 = t;
                f0 = f;
                f1 = side == -1 ? f1 / 2.0 : f1;
                side = -1;
            } else {
                t1 = t;
                f1 = f;
                f0 = side == 1 ? f0 / 2.0 : f0;
                side = 1;
            }
            t = std::clamp((t0 * f1 - t1 * f0) / (f1 - f0), t0, t1);
        }
        if (f0 == 0.0) {
            t = t0;
        } else if (f1 == 0.0) {
            t = t1;
        }
        return {{u.key, v.key}, u.x + t * (v.x - u.x), u.y + t * (v.y - u.y)};
    }

    void cut(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, long k) {
        const double level = static_cast<double>(k) * interval_;
        const bool ua = a.z >= level;
        const bool ub = b.z >= level;
        const bool uc = c.z >= level;
        if (ua == ub && ub == uc) {
            return;
        }
        // The vertex alone on its side, and the two edges from it.
        const MeshVertex& lone = ua == ub ? c : (ua == uc ? b : a);
        const MeshVertex& p = ua == ub ? a : (ua == uc ? c : b);
        const MeshVertex& q = ua == ub ? b : (ua == uc ? a : c);
        levels_[k].push_back({along(lone, p, level), along(lone, q, level)});
    }

    const HeightField& field_;
    double interval_;
    std::map<long, std::vector<Segment>> levels_;
};

// Joins one level's segments into lines, the open ones (ends on the outline) first.
class Chainer {
  public:
    explicit Chainer(const std::vector<Segment>& segments) : segments_(segments) {
        std::vector<std::pair<EdgeKey, int>> ends;
        ends.reserve(segments.size() * 2);
        for (std::size_t s = 0; s < segments.size(); ++s) {
            ends.emplace_back(segments[s].a.edge, static_cast<int>(2 * s));
            ends.emplace_back(segments[s].b.edge, static_cast<int>(2 * s + 1));
        }
        std::sort(ends.begin(), ends.end());
        partner_.assign(ends.size(), -1);
        for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
            if (ends[k].first == ends[k + 1].first) {
                partner_[static_cast<std::size_t>(ends[k].second)] = ends[k + 1].second;
                partner_[static_cast<std::size_t>(ends[k + 1].second)] = ends[k].second;
                ++k;
            }
        }
        used_.assign(segments.size(), 0);
    }

    std::vector<ContourLine> lines(double level) {
        std::vector<ContourLine> out;
        for (std::size_t end = 0; end < partner_.size(); ++end) {
            if (partner_[end] < 0 && !used_[end / 2]) {
                out.push_back(walk(static_cast<int>(end), level, false));
            }
        }
        for (std::size_t s = 0; s < segments_.size(); ++s) {
            if (!used_[s]) {
                out.push_back(walk(static_cast<int>(2 * s), level, true));
            }
        }
        std::erase_if(out, [](const ContourLine& l) { return l.points.size() < 2; });
        return out;
    }

  private:
    const Crossing& at(int end) const {
        const Segment& s = segments_[static_cast<std::size_t>(end / 2)];
        return end % 2 == 0 ? s.a : s.b;
    }

    ContourLine walk(int end, double level, bool closed) {
        ContourLine line{level, {}, closed};
        line.points.emplace_back(at(end).x, at(end).y);
        while (true) {
            used_[static_cast<std::size_t>(end / 2)] = 1;
            const int out = end ^ 1;
            line.points.emplace_back(at(out).x, at(out).y);
            const int next = partner_[static_cast<std::size_t>(out)];
            if (next < 0 || used_[static_cast<std::size_t>(next / 2)]) {
                break;
            }
            end = next;
        }
        if (closed && line.points.size() > 1) {
            line.points.pop_back();  // the first point again
        }
        return line;
    }

    const std::vector<Segment>& segments_;
    std::vector<int> partner_;
    std::vector<char> used_;
};

}  // namespace

std::vector<ContourLine> traceContours(const PlateSurface& plate, double step, double interval) {
    return traceContours(surfaceField(plate), plate.outline(), step, interval);
}

std::vector<ContourLine> traceContours(const HeightField& field, const PlateOutline& region,
                                       double step, double interval) {
    std::vector<ContourLine> lines;
    if (!(interval > 0.0) || !(step > 0.0)) {
        return lines;
    }
    const MeshGrid grid = sampleMeshGrid(field, region, step);
    ContourCollector collector(field, interval);
    meshWholeGrid(field, region, grid, collector);
    for (auto& [k, segments] : collector.levels()) {
        for (ContourLine& line : Chainer(segments).lines(static_cast<double>(k) * interval)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace quorvel
