// The grid over the region and its triangles cut back to the outline.
#include "plate/plate_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {
namespace {

// A point of the outline closer than this to a grid node is that node; one closer to a node
// outside is kept this far from it, so no two vertices meet even as single-precision numbers.
constexpr double kSnap = 1e-3;
constexpr int kBisections = 60;

// Positive inside the region, 0 on the outline, negative outside.
double insideBy(const PlateOutline& region, double x, double y) {
    return region.halfWidth(x) - std::abs(y);
}

int roundUpTo(int n, int block) {
    return (n + block - 1) / block * block;
}

}  // namespace

HeightField surfaceField(const PlateSurface& plate) {
    return [&plate](double x, double y) { return plate.height(x, y); };
}

HeightField continuedSurfaceField(const PlateSurface& plate) {
    return [&plate](double x, double y) {
        const double along = std::clamp(x, plate.xMin(), plate.xMax());
        const double half = plate.outline().halfWidth(along);
        return plate.height(along, std::clamp(y, -half, half));
    };
}

MeshGrid sampleMeshGrid(const HeightField& field, const PlateOutline& region, double step,
                        int block) {
    MeshGrid g;
    g.step = step;
    block = std::max(1, block);
    const int cellsAlong = static_cast<int>(std::ceil((region.xMax() - region.xMin()) / step)) + 2;
    const int halfCells = static_cast<int>(std::ceil(region.widest() / step)) + 1;
    // An even count of cells across, so y = 0 is the middle row of nodes.
    const int cellsAcross = roundUpTo(2 * halfCells, block % 2 == 0 ? block : 2 * block);
    g.nx = roundUpTo(cellsAlong, block) + 1;
    g.ny = cellsAcross + 1;
    g.x0 = region.xMin() - step;
    g.y0 = -step * (cellsAcross / 2);
    const auto count = static_cast<std::size_t>(g.nx) * static_cast<std::size_t>(g.ny);
    g.z.assign(count, 0.0);
    g.inside.assign(count, 0);
    for (int i = 0; i < g.nx; ++i) {
        const double x = g.x(i);
        const double half = region.halfWidth(x);
        for (int j = 0; j < g.ny; ++j) {
            const auto k = static_cast<std::size_t>(g.key(i, j));
            g.z[k] = field(x, g.y(j));
            g.inside[k] = std::abs(g.y(j)) < half ? 1 : 0;
        }
    }
    return g;
}

MeshVertex RegionClipper::crossing(const MeshVertex& in, const MeshVertex& out) const {
    const double length = std::hypot(out.x - in.x, out.y - in.y);
    double low = 0.0;
    double high = 1.0;
    for (int k = 0; k < kBisections; ++k) {
        const double mid = (low + high) / 2.0;
        const double f =
            insideBy(region_, in.x + mid * (out.x - in.x), in.y + mid * (out.y - in.y));
        (f > 0.0 ? low : high) = mid;
    }
    double t = (low + high) / 2.0;
    if (length * t < kSnap) {
        return in;
    }
    t = std::min(t, 1.0 - kSnap / length);
    const std::int64_t nodes = static_cast<std::int64_t>(grid_.nx) * grid_.ny;
    MeshVertex v;
    v.key = -1 - (std::min(in.key, out.key) * nodes + std::max(in.key, out.key));
    v.x = in.x + t * (out.x - in.x);
    v.y = in.y + t * (out.y - in.y);
    v.z = field_(v.x, v.y);
    return v;
}

void RegionClipper::clip(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c,
                         MeshSink& sink) const {
    const std::array<const MeshVertex*, 3> corners{&a, &b, &c};
    const std::array<bool, 3> in{inside(a), inside(b), inside(c)};
    if (in[0] && in[1] && in[2]) {
        sink.triangle(a, b, c);
        return;
    }
    if (!in[0] && !in[1] && !in[2]) {
        return;
    }
    // The triangle cut by the outline is a triangle or a convex quadrilateral.
    std::array<MeshVertex, 4> polygon;
    std::size_t size = 0;
    MeshVertex exit;
    MeshVertex entry;
    const auto push = [&](const MeshVertex& v) {
        if (size == 0 || polygon[size - 1].key != v.key) {
            polygon[size++] = v;
        }
    };
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t next = (k + 1) % 3;
        if (in[k]) {
            push(*corners[k]);
        }
        if (in[k] && !in[next]) {
            exit = crossing(*corners[k], *corners[next]);
            push(exit);
        } else if (!in[k] && in[next]) {
            entry = crossing(*corners[next], *corners[k]);
            push(entry);
        }
    }
    if (size > 1 && polygon[size - 1].key == polygon[0].key) {
        --size;
    }
    for (std::size_t k = 1; k + 1 < size; ++k) {
        sink.triangle(polygon[0], polygon[k], polygon[k + 1]);
    }
    // Even where the piece inside is too thin to keep, its outline closes the rim.
    if (exit.key != entry.key) {
        sink.rim(exit, entry);
    }
}

void meshWholeGrid(const HeightField& field, const PlateOutline& region, const MeshGrid& grid,
                   MeshSink& sink) {
    const RegionClipper clipper(field, region, grid);
    for (int j = 0; j + 1 < grid.ny; ++j) {
        for (int i = 0; i + 1 < grid.nx; ++i) {
            const MeshVertex p = grid.vertex(i, j);
            const MeshVertex q = grid.vertex(i + 1, j);
            const MeshVertex r = grid.vertex(i + 1, j + 1);
            const MeshVertex s = grid.vertex(i, j + 1);
            clipper.clip(p, q, r, sink);
            clipper.clip(p, r, s, sink);
        }
    }
}

}  // namespace quorvel
