// Meshing the hollowed plate section by section.
#include "graduation/graduated_solid.h"

#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

// One line of a section, rim to rim: the outside or the inside. `u` orders its points from -1
// (the left rim) to 1.
struct SectionPoint {
    double u = 0.0;
    Vertex v;
};
using SectionLine = std::vector<SectionPoint>;
struct Section {
    SectionLine top;
    SectionLine bottom;
};

Vertex vertex(double x, double y, double z) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

// The right half of a section, centre line to rim. The inside meets the band's edge twice, once
// hollowed and once on the rib plane, a hair apart in u: the step between them is a wall.
Section halfSection(const PlateShape& plate, double x, double step) {
    const double rim = std::max(0.0, plate.halfWidth(x));
    Section half;
    if (!(rim > 0.0)) {
        half.top.push_back({0.0, vertex(x, 0.0, plate.outside(x, 0.0))});
        half.bottom.push_back({0.0, vertex(x, 0.0, 0.0)});
        return half;
    }
    const double edge = std::clamp(ribBandEdge(plate, x), 0.0, rim);
    const auto add = [&](double y, bool onBand) {
        const InsideSample s = insideAt(plate, x, y);
        half.top.push_back({y / rim, vertex(x, y, s.outside)});
        half.bottom.push_back({y / rim, vertex(x, y, onBand ? 0.0 : s.inside)});
    };
    if (edge > 0.0) {
        const int pieces = std::max(1, static_cast<int>(std::ceil(edge / step)));
        for (int k = 0; k < pieces; ++k) {
            add(edge * k / pieces, false);
        }
        const InsideSample s = insideAt(plate, x, std::max(0.0, edge - 1e-7));
        half.bottom.push_back({edge / rim - 1e-9, vertex(x, edge, s.onRibPlane ? 0.0 : s.inside)});
    }
    const int bandPieces =
        rim - edge > 1e-9 ? std::max(1, static_cast<int>(std::ceil((rim - edge) / step))) : 0;
    for (int k = 0; k <= bandPieces; ++k) {
        add(edge + (rim - edge) * k / bandPieces, true);
    }
    if (bandPieces == 0) {
        add(rim, true);
        half.top.pop_back();  // the rim's outside is there already
    }
    return half;
}

SectionLine mirrored(const SectionLine& half) {
    SectionLine whole;
    whole.reserve(2 * half.size());
    for (auto it = half.rbegin(); it != half.rend(); ++it) {
        if (it->u <= 0.0) {
            continue;  // the centre line is added once, from the right half
        }
        whole.push_back({-it->u, {it->v[0], -it->v[1], it->v[2]}});
    }
    whole.insert(whole.end(), half.begin(), half.end());
    return whole;
}

Section wholeSection(const PlateShape& plate, double x, double step) {
    const Section half = halfSection(plate, x, step);
    return {mirrored(half.top), mirrored(half.bottom)};
}

class SolidWriter {
  public:
    std::vector<Triangle> triangles;

    void between(const Section& a, const Section& b) {
        strip(a.top, b.top, true);
        strip(a.bottom, b.bottom, false);
        wall(a.top.front(), b.top.front(), a.bottom.front(), b.bottom.front(), true);
        wall(a.top.back(), b.top.back(), a.bottom.back(), b.bottom.back(), false);
    }

  private:
    // The strip between two sections' lines, zipped by u. Seen from above x runs up and y
    // left, so (a_i, b_j, a_i+1) runs counter-clockwise: facing up on top, reversed below.
    void strip(const SectionLine& a, const SectionLine& b, bool up) {
        std::size_t i = 0;
        std::size_t j = 0;
        while (i + 1 < a.size() || j + 1 < b.size()) {
            const bool advanceA =
                j + 1 >= b.size() || (i + 1 < a.size() && a[i + 1].u <= b[j + 1].u);
            const Vertex& next = advanceA ? a[i + 1].v : b[j + 1].v;
            face(a[i].v, b[j].v, next, up);
            ++(advanceA ? i : j);
        }
    }

    void face(const Vertex& p, const Vertex& q, const Vertex& r, bool up) {
        if (up) {
            triangles.push_back({p, q, r});
        } else {
            triangles.push_back({p, r, q});
        }
    }

    // The edge wall between two sections at one rim, facing away from the plate.
    void wall(const SectionPoint& topA, const SectionPoint& topB, const SectionPoint& bottomA,
              const SectionPoint& bottomB, bool left) {
        if (left) {
            triangles.push_back({topA.v, bottomB.v, topB.v});
            triangles.push_back({topA.v, bottomA.v, bottomB.v});
        } else {
            triangles.push_back({topA.v, topB.v, bottomB.v});
            triangles.push_back({topA.v, bottomB.v, bottomA.v});
        }
    }
};

}  // namespace

std::vector<Triangle> graduatedSolid(const PlateShape& plate, double step) {
    const double length = plate.xMax - plate.xMin;
    const int rows = std::max(2, static_cast<int>(std::ceil(length / step)));
    SolidWriter writer;
    Section previous = wholeSection(plate, plate.xMin, step);
    for (int i = 1; i <= rows; ++i) {
        const double x = i == rows ? plate.xMax : plate.xMin + length * i / rows;
        Section next = wholeSection(plate, x, step);
        writer.between(previous, next);
        previous = std::move(next);
    }
    return std::move(writer.triangles);
}

}  // namespace quorvel
