// The plate as a closed solid for CNC: its outside surface over a flat base at z = 0, with
// walls standing on the outline, as a binary STL.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plate/plate_mesh.h"
#include "plate/plate_outline.h"
#include "plate/plate_surface.h"
#include "ports/work_progress.h"

namespace quorvel {

using Vertex = std::array<float, 3>;
struct Triangle {
    Vertex a, b, c;  // counter-clockwise seen from outside
};
using TriangleSink = std::function<void(const Triangle&)>;

// The most facets a map's solid has unless asked otherwise: CAM programs are reported to
// struggle above about 32,000.
inline constexpr std::size_t kDefaultSolidFacets = 30000;
// Where the outline alone takes nearly that many (a fine grid, a large plate), the facets the
// top gets beyond the outline's own unless told otherwise, so a finer grid never makes a
// coarser surface.
inline constexpr std::size_t kSolidTopFacets = 7500;
// The most facets a solid may be asked to have: STL counts them in 32 bits, and CAM programs
// take far fewer.
inline constexpr std::size_t kMaxSolidFacets = 100000000;
// How far the surface may run on past the outline, millimetres.
inline constexpr double kMaxSolidMargin = 50.0;

// The solid over `region`: its top the field on a grid of `step`, cut back to the region's
// outline, walls straight down from that edge, and a base at z = 0. The top is a hierarchy of
// right triangles over the grid (each split at its long side's middle), split further where the
// field stands off a triangle's long side by more than a tolerance, so it is finer where the
// surface bends; every triangle the outline crosses is the grid's finest, so the walls follow
// the outline cell by cell. Any tolerance gives a mesh without cracks: watertight and outward
// facing.
class PlateSolid {
  public:
    PlateSolid(HeightField field, const PlateOutline& region, double step);

    // Facets with the top as coarse as the outline allows, and with the whole grid.
    std::size_t fewestFacets() const;
    std::size_t fullFacets() const;
    // The finest top that keeps the solid to `facets` (at least fewestFacets()); each step of
    // the search looks at `progress` (WorkCancelled once a stop was asked).
    void fit(std::size_t facets, WorkProgress& progress = noProgress());
    std::size_t facets() const { return facets_; }
    // The largest height between the top and the field at the grid's nodes inside the region.
    double deviation() const { return deviation_; }
    double step() const { return grid_.step; }

    // Top, walls and base, each triangle once.
    void eachTriangle(const TriangleSink& sink) const;

  private:
    struct Node {
        int i = 0;
        int j = 0;
    };
    struct Piece {
        Node a, b;  // the long side
        Node c;     // the right angle
    };

    static Node middle(const Piece& p);
    static std::pair<Piece, Piece> halves(const Piece& p);
    // The piece's corners as mesh vertices, counter-clockwise seen from above.
    std::array<MeshVertex, 3> corners(const Piece& p) const;
    void settleErrors();
    template <typename Visit>
    void eachAtDepth(int depth, Visit&& visit) const;
    template <typename Visit>
    void eachSelected(double tolerance, Visit&& visit) const;
    bool finest(const Piece& p) const;
    bool crossesOutline(const Piece& p) const;
    bool wholeInside(const Piece& p) const;
    std::size_t insideCount(double tolerance) const;
    std::size_t totalAt(double tolerance) const;
    double deviationAt(double tolerance) const;
    void countRim();
    void send(double tolerance, MeshSink& sink) const;

    HeightField field_;
    PlateOutline region_;
    MeshGrid grid_;
    int depth_ = 0;  // of the finest pieces
    std::vector<float> error_;
    std::size_t rimTriangles_ = 0;
    std::size_t rimEdges_ = 0;
    std::size_t coarseBase_ = 0;
    double tolerance_ = 0.0;
    std::size_t facets_ = 0;
    double deviation_ = 0.0;
};

// What the map's solid is made of: the grid, how far the surface runs past the outline, and
// the most facets it may have (unless given, kDefaultSolidFacets or kSolidTopFacets more than
// the fewest the outline takes at this grid, whichever is more).
struct SolidRequest {
    double step = 1.0;
    double margin = 0.0;
    std::optional<std::size_t> maxFacets;
};

struct MapSolid {
    std::optional<PlateSolid> solid;
    std::string message;  // why there is none
};

MapSolid fitMapSolid(const PlateSurface& plate, const SolidRequest& request,
                     WorkProgress& progress = noProgress());

// The binary STL file's bytes: 80-byte header, count, and for each triangle its normal, three
// vertices and a zero attribute.
std::string binaryStl(const std::vector<Triangle>& triangles, const std::string& header);
// The same written to the file as the triangles are made; false when the file did not take it.
// Every few thousand facets it tells `progress` how far it is, and throws WorkCancelled there
// once a stop was asked.
bool writeBinaryStl(std::FILE* file, const PlateSolid& solid, const std::string& header,
                    WorkProgress& progress = noProgress());

// The solid's volume, by the divergence theorem, in cubic millimetres.
double solidVolume(const std::vector<Triangle>& triangles);

}  // namespace quorvel
