// The plate's top surface as triangles that end on the outline: a grid of the surface's heights,
// each triangle of it that the outline crosses cut back to the outline, every vertex at the
// surface's own height. Contours and the solid are both made from it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "plate/plate_outline.h"
#include "plate/plate_surface.h"

namespace quorvel {

// The heights a mesh carries at a plate point (x along, y across): the plate's surface, or
// another field over the plate (a thickness).
using HeightField = std::function<double(double x, double y)>;

HeightField surfaceField(const PlateSurface& plate);
// The surface inside the outline; past it, the rim's height at the nearest point across (or at
// the plate's end), so a surface grown past the outline runs on level from the rim.
HeightField continuedSurfaceField(const PlateSurface& plate);

// A vertex of the mesh. Two triangles that share a vertex give it the same key; a grid node's
// key is its index (0 or more), a point where the outline crosses an edge of the grid has a key
// below 0 made from that edge's two nodes.
struct MeshVertex {
    std::int64_t key = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Receives the mesh as it is made: each triangle counter-clockwise seen from above, and each
// piece of the outline between two vertices, the surface on its left.
class MeshSink {
  public:
    virtual ~MeshSink() = default;
    virtual void triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) = 0;
    virtual void rim(const MeshVertex& from, const MeshVertex& to) = 0;
};

// The heights at the nodes of a square grid over the region, with whether each node lies
// inside it. Node (i, j) stands at (x0 + i step, y0 + j step); y = 0 is a row of nodes.
struct MeshGrid {
    double x0 = 0.0;
    double y0 = 0.0;
    double step = 1.0;
    int nx = 0;
    int ny = 0;
    std::vector<double> z;
    std::vector<char> inside;

    std::int64_t key(int i, int j) const {
        return static_cast<std::int64_t>(j) * nx + static_cast<std::int64_t>(i);
    }
    double x(int i) const { return x0 + step * i; }
    double y(int j) const { return y0 + step * j; }
    MeshVertex vertex(int i, int j) const {
        return {key(i, j), x(i), y(j), z[static_cast<std::size_t>(key(i, j))]};
    }
};

// The field over `region` (the outline, or one grown past it) on a grid of `step` whose cells
// number a multiple of `block` both ways and leave a cell clear round the region.
MeshGrid sampleMeshGrid(const HeightField& field, const PlateOutline& region, double step,
                        int block = 1);

// Cuts the grid triangle (a, b, c), counter-clockwise, back to the region and hands what lies
// inside to the sink, with the outline's piece across it.
class RegionClipper {
  public:
    RegionClipper(const HeightField& field, const PlateOutline& region, const MeshGrid& grid)
        : field_(field), region_(region), grid_(grid) {}

    void clip(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, MeshSink& sink) const;

  private:
    bool inside(const MeshVertex& v) const {
        return v.key >= 0 && grid_.inside[static_cast<std::size_t>(v.key)] != 0;
    }
    MeshVertex crossing(const MeshVertex& in, const MeshVertex& out) const;

    const HeightField& field_;
    const PlateOutline& region_;
    const MeshGrid& grid_;
};

// Every cell of the grid as two triangles, cut back to the region: the whole surface.
void meshWholeGrid(const HeightField& field, const PlateOutline& region, const MeshGrid& grid,
                   MeshSink& sink);

}  // namespace quorvel
