// Building and writing the plate's solid.
#include "plate/plate_solid.h"

#include "document/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace quorvel {
namespace {

// Each block of the grid, kBlock cells square, is one square of the triangle hierarchy.
constexpr int kBlockLog = 5;
// 1 << 5 is 32 cells. It has to be a power of two, so that repeated halving keeps finding each
// long side's middle on a grid node until the legs are one cell long.
constexpr int kBlock = 1 << kBlockLog;
// The error of a piece the outline crosses, or of one holding such a piece: always split.
constexpr float kForced = std::numeric_limits<float>::infinity();
// A tolerance that splits only what the outline forces.
constexpr double kCoarsest = std::numeric_limits<double>::max();
// One that splits everything: the whole grid.
constexpr double kFinest = -1.0;
// The most halvings the tolerance search in fit makes; it stops sooner once the bracket is narrow
// enough.
constexpr int kFitSteps = 60;
constexpr double kRimStep = 0.5;

// Top triangles and wall tops both round to float here, so a corner they share comes out with
// identical coordinates.
Vertex topOf(const MeshVertex& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// Rounds x and y just as topOf does, so a wall's foot stands exactly below its top edge.
Vertex baseOf(const MeshVertex& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y), 0.0f};
}

// The top as it comes, and a wall under each piece of the outline.
class TopSink final : public MeshSink {
  public:
    explicit TopSink(const TriangleSink& out) : out_(out) {}
    void triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) override {
        out_({topOf(a), topOf(b), topOf(c)});
    }
    void rim(const MeshVertex& from, const MeshVertex& to) override {
        // The surface lies left of the piece, so the wall faces right: outward.
        out_({baseOf(from), baseOf(to), topOf(to)});
        // The other half of the wall's rectangle. It shares the diagonal from baseOf(from) to
        // topOf(to) with the first half, run the other way, so both face outward.
        out_({baseOf(from), topOf(to), topOf(from)});
    }

  private:
    // Held by reference, not copied, so the callable must outlive this sink.
    const TriangleSink& out_;
};

// The base, facing down.
class BaseSink final : public MeshSink {
  public:
    explicit BaseSink(const TriangleSink& out) : out_(out) {}
    void triangle(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) override {
        // The corners arrive counter-clockwise seen from above; exchanging b and c turns the facet
        // to face down.
        out_({baseOf(a), baseOf(c), baseOf(b)});
    }
    // TopSink already makes the walls, so making them here too would double them.
    void rim(const MeshVertex&, const MeshVertex&) override {}

  private:
    const TriangleSink& out_;
};

// Takes what RegionClipper would send to a real sink and only counts it, so the facet total is
// known without building triangles.
class CountingSink final : public MeshSink {
  public:
    void triangle(const MeshVertex&, const MeshVertex&, const MeshVertex&) override { ++triangles; }
    void rim(const MeshVertex&, const MeshVertex&) override { ++edges; }
    std::size_t triangles = 0;
    std::size_t edges = 0;
};

}  // namespace

// The members are initialised in their declared order, so the grid samples field_ after the move.
// A block's leg halves with every two splits, so 2 * 5 = 10 splits bring 32 cells down to 1. In
// the body the order matters: the errors steer every selection, and totalAt needs the rim counts
// and coarseBase_.
PlateSolid::PlateSolid(HeightField field, const PlateOutline& region, double step)
    : field_(std::move(field)),
      region_(region),
      grid_(sampleMeshGrid(field_, region_, step, kBlock)),
      depth_(2 * kBlockLog) {
    // One error per grid node, stored at the middle of a piece's long side. Two pieces that share
    // a long side therefore share one entry and are split together.
    error_.assign(grid_.z.size(), 0.0f);
    settleErrors();
    countRim();
    coarseBase_ = insideCount(kCoarsest);
    tolerance_ = kCoarsest;
    facets_ = totalAt(tolerance_);
    deviation_ = deviationAt(tolerance_);
}

// The integer division is exact for any piece that can still be split. For a finest piece it
// rounds, and the result must not be used.
PlateSolid::Node PlateSolid::middle(const Piece& p) {
    return {(p.a.i + p.b.i) / 2, (p.a.j + p.b.j) / 2};
}

// Split at the long side's middle, each half has a leg of the whole as its long side.
std::pair<PlateSolid::Piece, PlateSolid::Piece> PlateSolid::halves(const Piece& p) {
    // For a = (0,0), b = (32,32), c = (32,0) the middle is (16,16). The halves have the long sides
    // c to a and b to c, and both have their right angle at (16,16).
    const Node m = middle(p);
    return {Piece{p.c, p.a, m}, Piece{p.b, p.c, m}};
}

std::array<MeshVertex, 3> PlateSolid::corners(const Piece& p) const {
    std::array<MeshVertex, 3> v{grid_.vertex(p.a.i, p.a.j), grid_.vertex(p.b.i, p.b.j),
                                grid_.vertex(p.c.i, p.c.j)};
    // A negative cross product means the corners run clockwise in x and y; exchanging two of them
    // restores the order that the sinks and the normals depend on.
    if ((v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[1].y - v[0].y) * (v[2].x - v[0].x) < 0.0) {
        std::swap(v[1], v[2]);
    }
    return v;
}

// Visits the pieces made by exactly `depth` splits, whatever their errors. At depth 10 that is 2 *
// 1024 = 2048 pieces a block, two for each of its 32 * 32 cells.
template <typename Visit>
void PlateSolid::eachAtDepth(int depth, Visit&& visit) const {
    const auto descend = [&](const auto& self, const Piece& p, int left) -> void {
        if (left == 0) {
            visit(p);
            return;
        }
        const auto [first, second] = halves(p);
        self(self, first, left - 1);
        self(self, second, left - 1);
    };
    // A block needs its far row of nodes too, hence j0 + kBlock < ny: with 65 rows the blocks
    // start at 0 and 32 and end on row 64. Rows past the last whole block would not be visited.
    for (int j0 = 0; j0 + kBlock < grid_.ny; j0 += kBlock) {
        for (int i0 = 0; i0 + kBlock < grid_.nx; i0 += kBlock) {
            const Node p{i0, j0}, q{i0 + kBlock, j0}, r{i0 + kBlock, j0 + kBlock},
                s{i0, j0 + kBlock};
            // The block's two root pieces have the diagonal p to r as their common long side, so
            // they read the same error and split together.
            descend(descend, Piece{p, r, q}, depth);
            descend(descend, Piece{r, p, s}, depth);
        }
    }
}

// Visits the pieces that make up the mesh at this tolerance, going down only where the error
// exceeds it. It relies on settleErrors having run: an error must be at least as large as those of
// the pieces inside, or a needed split would be missed.
template <typename Visit>
void PlateSolid::eachSelected(double tolerance, Visit&& visit) const {
    const auto descend = [&](const auto& self, const Piece& p) -> void {
        const Node m = middle(p);
        // finest is tested first because a finest piece's middle is rounded and its error would
        // belong to another piece. kForced is infinite and so exceeds even kCoarsest, while errors
        // are never negative and so all exceed kFinest.
        if (finest(p) || error_[static_cast<std::size_t>(grid_.key(m.i, m.j))] <= tolerance) {
            visit(p);
            return;
        }
        const auto [first, second] = halves(p);
        self(self, first);
        self(self, second);
    };
    for (int j0 = 0; j0 + kBlock < grid_.ny; j0 += kBlock) {
        for (int i0 = 0; i0 + kBlock < grid_.nx; i0 += kBlock) {
            const Node p{i0, j0}, q{i0 + kBlock, j0}, r{i0 + kBlock, j0 + kBlock},
                s{i0, j0 + kBlock};
            descend(descend, Piece{p, r, q});
            descend(descend, Piece{r, p, s});
        }
    }
}

// A leg of one cell along one axis ends the splitting. One level up the legs run diagonally over
// one cell, which gives 1 + 1 = 2.
bool PlateSolid::finest(const Piece& p) const {
    return std::abs(p.a.i - p.c.i) + std::abs(p.a.j - p.c.j) == 1;
}

// Judged at the corner nodes alone: true when some are inside and some outside. If b and c both
// agree with a they agree with each other, so two comparisons are enough.
bool PlateSolid::crossesOutline(const Piece& p) const {
    const auto in = [&](const Node& n) {
        return grid_.inside[static_cast<std::size_t>(grid_.key(n.i, n.j))] != 0;
    };
    return in(p.a) != in(p.b) || in(p.a) != in(p.c);
}

// With crossesOutline this sorts the pieces three ways: kept whole, clipped, or dropped when every
// corner is outside.
bool PlateSolid::wholeInside(const Piece& p) const {
    const auto in = [&](const Node& n) {
        return grid_.inside[static_cast<std::size_t>(grid_.key(n.i, n.j))] != 0;
    };
    return in(p.a) && in(p.b) && in(p.c);
}

// Finest pieces first, so that a middle shared by two pieces has taken the errors of both
// pieces' halves before the pieces one level up read it: a piece is then split wherever any
// piece inside it or its neighbour across its long side is, and no split leaves a crack.
void PlateSolid::settleErrors() {
    const auto zAt = [&](const Node& n) {
        return grid_.z[static_cast<std::size_t>(grid_.key(n.i, n.j))];
    };
    const auto errorAt = [&](const Node& n) -> float& {
        return error_[static_cast<std::size_t>(grid_.key(n.i, n.j))];
    };
    for (int depth = depth_ - 1; depth >= 0; --depth) {
        // True only in the first pass, where the halves are single-cell pieces and have no errors
        // of their own to take over.
        const bool halvesFinest = depth + 1 == depth_;
        eachAtDepth(depth, [&](const Piece& p) {
            const Node m = middle(p);
            // How far the surface stands off the long side at its middle: ends at 10 and 12 and a
            // middle at 11.3 give 0.3.
            auto e = static_cast<float>(std::abs(zAt(m) - (zAt(p.a) + zAt(p.b)) / 2.0));
            const auto [first, second] = halves(p);
            if (halvesFinest) {
                // Only the finest pieces are tested against the outline. The infinite error then
                // passes up through the maximum below to every larger piece around them.
                if (crossesOutline(first) || crossesOutline(second)) {
                    e = kForced;
                }
            } else {
                e = std::max({e, errorAt(middle(first)), errorAt(middle(second))});
            }
            // The neighbour across the long side may have written here already, so the larger
            // error is kept.
            errorAt(m) = std::max(errorAt(m), e);
        });
    }
}

// A piece the outline crosses is finest at every tolerance, because all the pieces around it are
// forced to split. One count at the coarsest tolerance therefore holds for every other.
void PlateSolid::countRim() {
    CountingSink counter;
    const RegionClipper clipper(field_, region_, grid_);
    eachSelected(kCoarsest, [&](const Piece& p) {
        if (crossesOutline(p)) {
            const auto [a, b, c] = corners(p);
            clipper.clip(a, b, c, counter);
        }
    });
    rimTriangles_ = counter.triangles;
    rimEdges_ = counter.edges;
}

std::size_t PlateSolid::insideCount(double tolerance) const {
    std::size_t count = 0;
    eachSelected(tolerance, [&](const Piece& p) { count += wholeInside(p) ? 1 : 0; });
    return count;
}

// The top's whole pieces at this tolerance, the base's at the coarsest, the clipped triangles once
// for each of the two, and two wall triangles per rim edge. With 1000, 400, 150 and 100 that is
// 1000 + 400 + 300 + 200 = 1900. It must match what eachTriangle sends, since the STL count is
// written from it.
std::size_t PlateSolid::totalAt(double tolerance) const {
    return insideCount(tolerance) + coarseBase_ + 2 * rimTriangles_ + 2 * rimEdges_;
}

std::size_t PlateSolid::fewestFacets() const {
    return totalAt(kCoarsest);
}

std::size_t PlateSolid::fullFacets() const {
    return totalAt(kFinest);
}

// At every grid node inside a piece kept whole, the height between the piece's plane and the
// field's value there.
double PlateSolid::deviationAt(double tolerance) const {
    double worst = 0.0;
    eachSelected(tolerance, [&](const Piece& p) {
        // A finest piece has no nodes but its corners, where it meets the field exactly. This also
        // leaves out every piece the outline crosses.
        if (finest(p) || !wholeInside(p)) {
            return;
        }
        const auto side = [](const Node& u, const Node& v, int i, int j) {
            // Twice the signed area of the triangle u, v, (i, j), in grid cells.
            return (v.i - u.i) * (j - u.j) - (v.j - u.j) * (i - u.i);
        };
        // Signed like the parts divided by it, so the weights come out positive inside whichever
        // way the corners run.
        const double area = side(p.a, p.b, p.c.i, p.c.j);
        const double za = grid_.z[static_cast<std::size_t>(grid_.key(p.a.i, p.a.j))];
        const double zb = grid_.z[static_cast<std::size_t>(grid_.key(p.b.i, p.b.j))];
        const double zc = grid_.z[static_cast<std::size_t>(grid_.key(p.c.i, p.c.j))];
        for (int j = std::min({p.a.j, p.b.j, p.c.j}); j <= std::max({p.a.j, p.b.j, p.c.j}); ++j) {
            for (int i = std::min({p.a.i, p.b.i, p.c.i}); i <= std::max({p.a.i, p.b.i, p.c.i});
                 ++i) {
                const double wa = side(p.b, p.c, i, j) / area;
                const double wb = side(p.c, p.a, i, j) / area;
                const double wc = side(p.a, p.b, i, j) / area;
                // The loops cover the piece's bounding box, so nodes beyond the long side are
                // skipped. For corners (0,0), (2,2), (2,0) node (0,2) has wc = -1 and is left out,
                // while (1,1) has weights 0.5, 0.5, 0 and counts.
                if (wa < 0.0 || wb < 0.0 || wc < 0.0) {
                    continue;
                }
                const double z = grid_.z[static_cast<std::size_t>(grid_.key(i, j))];
                worst = std::max(worst, std::abs(z - (wa * za + wb * zb + wc * zc)));
            }
        }
    });
    return worst;
}

// Bisects the tolerance for the smallest one whose total stays within `facets`. The members are
// set only after the search, so a cancelled fit leaves the former tolerance, count and deviation
// in place.
void PlateSolid::fit(std::size_t facets, WorkProgress& progress) {
    checkProgress(progress, 0.0);
    double chosen = kCoarsest;
    if (totalAt(kFinest) <= facets) {
        chosen = kFinest;
    } else {
        float largest = 0.0f;
        for (const float e : error_) {
            // Forced errors are infinite and would leave the search without a finite upper end.
            largest = e == kForced ? largest : std::max(largest, e);
        }
        double tooFine = kFinest;
        double fits = largest;
        // At the largest finite error only the forced splits remain, so this total equals
        // fewestFacets(). If even that is too many, the coarsest mesh stays chosen.
        if (totalAt(fits) <= facets) {
            for (int k = 0; k < kFitSteps && fits - tooFine > 1e-7; ++k) {
                checkProgress(progress, static_cast<double>(k) / kFitSteps);
                // `fits` always keeps within the limit and `tooFine` always exceeds it. From -1
                // and 0.8 the first middle is -0.1, which still takes the whole grid and so
                // becomes `tooFine`; the next is 0.35.
                const double middle = (tooFine + fits) / 2.0;
                (totalAt(middle) <= facets ? fits : tooFine) = middle;
            }
            chosen = fits;
        }
    }
    tolerance_ = chosen;
    facets_ = totalAt(tolerance_);
    deviation_ = deviationAt(tolerance_);
}

void PlateSolid::send(double tolerance, MeshSink& sink) const {
    const RegionClipper clipper(field_, region_, grid_);
    eachSelected(tolerance, [&](const Piece& p) {
        const bool whole = wholeInside(p);
        if (!whole && !crossesOutline(p)) {
            return;
        }
        const auto [a, b, c] = corners(p);
        if (whole) {
            sink.triangle(a, b, c);
        } else {
            clipper.clip(a, b, c, sink);
        }
    });
}

// The base is flat and takes the coarsest pieces, as coarseBase_ assumes. The pieces along the
// outline are the same in both passes, so the walls' feet meet the base edge for edge.
void PlateSolid::eachTriangle(const TriangleSink& sink) const {
    TopSink top(sink);
    send(tolerance_, top);
    BaseSink base(sink);
    send(kCoarsest, base);
}

MapSolid fitMapSolid(const PlateSurface& plate, const SolidRequest& request,
                     WorkProgress& progress) {
    MapSolid result;
    const PlateOutline region = plate.outline().grown(request.margin, kRimStep);
    PlateSolid solid(continuedSurfaceField(plate), region, request.step);
    const std::size_t fewest = solid.fewestFacets();
    // Refused before fitting, since fit cannot go below the fewest and would return a solid over
    // the limit.
    if (request.maxFacets && *request.maxFacets < fewest) {
        result.message = "A solid on a grid of " + shortValueText(request.step, 3) +
                         " mm takes at least " + std::to_string(fewest) +
                         " facets to follow the outline, more than the " +
                         std::to_string(*request.maxFacets) +
                         " allowed; allow that many or choose a coarser grid";
        return result;
    }
    // Without a limit, an outline that takes 10000 facets gives max(30000, 17500) = 30000, and one
    // that takes 26000 gives 33500.
    solid.fit(request.maxFacets.value_or(std::max(kDefaultSolidFacets, fewest + kSolidTopFacets)),
              progress);
    result.solid = std::move(solid);
    return result;
}

namespace {

std::array<float, 3> normalOf(const Triangle& t) {
    const double ux = t.b[0] - t.a[0], uy = t.b[1] - t.a[1], uz = t.b[2] - t.a[2];
    const double vx = t.c[0] - t.a[0], vy = t.c[1] - t.a[1], vz = t.c[2] - t.a[2];
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    // A triangle without area keeps a zero normal instead of dividing by zero.
    if (length > 0.0) {
        nx /= length;
        ny /= length;
        nz /= length;
    }
    return {static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz)};
}

// Twelve floats of four bytes, for the normal and three vertices, and a two-byte attribute: 48 +
// 2.
constexpr std::size_t kFacetBytes = 50;
// Facets written between two looks at the progress: often enough that Cancel answers at once,
// seldom enough to cost nothing.
constexpr std::size_t kFacetsPerCheck = 4096;
constexpr std::size_t kHeaderBytes = 80;

// STL is little-endian whatever the machine.
void putUint32(unsigned char* out, std::uint32_t value) {
    // Lowest byte first by shifting, so the machine's own byte order plays no part: 258 becomes 2,
    // 1, 0, 0.
    for (int k = 0; k < 4; ++k) {
        out[k] = static_cast<unsigned char>(value >> (8 * k));
    }
}

void putFloats(unsigned char* out, const std::array<float, 3>& v) {
    for (const float f : v) {
        std::uint32_t bits = 0;
        // Copies the float's bits unchanged; a cast would convert the value instead.
        std::memcpy(&bits, &f, sizeof bits);
        putUint32(out, bits);
        out += 4;
    }
}

void encodeFacet(unsigned char* out, const Triangle& t) {
    putFloats(out, normalOf(t));
    putFloats(out + 12, t.a);
    putFloats(out + 24, t.b);
    putFloats(out + 36, t.c);
    out[48] = 0;
    out[49] = 0;
}

// Padded with zero bytes, so readers that print the header as text stop at its end.
std::string stlHeader(const std::string& text) {
    std::string out(kHeaderBytes, '\0');
    // Replaces as many bytes as it puts in, so the header stays 80 bytes long; longer text is cut.
    out.replace(0, std::min(text.size(), kHeaderBytes), text.substr(0, kHeaderBytes));
    if (out.rfind("solid", 0) == 0) {
        out[0] = 'S';  // readers take a header starting "solid" for a text file
    }
    return out;
}

}  // namespace

std::string binaryStl(const std::vector<Triangle>& triangles, const std::string& header) {
    std::string out = stlHeader(header);
    unsigned char count[4];
    putUint32(count, static_cast<std::uint32_t>(triangles.size()));
    out.append(reinterpret_cast<const char*>(count), 4);
    out.reserve(out.size() + triangles.size() * kFacetBytes);
    unsigned char facet[kFacetBytes];
    for (const Triangle& t : triangles) {
        encodeFacet(facet, t);
        out.append(reinterpret_cast<const char*>(facet), kFacetBytes);
    }
    return out;
}

// The count goes out before any facet, so it comes from facets() and is checked against the number
// sent at the end. The file is left open for the caller, and a cancel leaves it partly written.
bool writeBinaryStl(std::FILE* file, const PlateSolid& solid, const std::string& header,
                    WorkProgress& progress) {
    const std::string head = stlHeader(header);
    bool ok = std::fwrite(head.data(), 1, head.size(), file) == head.size();
    unsigned char count[4];
    putUint32(count, static_cast<std::uint32_t>(solid.facets()));
    ok = ok && std::fwrite(count, 1, 4, file) == 4;
    std::size_t written = 0;
    unsigned char facet[kFacetBytes];
    const double total = static_cast<double>(std::max<std::size_t>(solid.facets(), 1));
    checkProgress(progress, 0.0);
    solid.eachTriangle([&](const Triangle& t) {
        encodeFacet(facet, t);
        // After a failed write `ok` stays false and nothing more is written, though the walk over
        // the triangles runs to its end.
        ok = ok && std::fwrite(facet, 1, kFacetBytes, file) == kFacetBytes;
        if (++written % kFacetsPerCheck == 0) {
            checkProgress(progress, std::min(1.0, static_cast<double>(written) / total));
        }
    });
    return ok && written == solid.facets();
}

// Each triangle spans a tetrahedron with the origin, and a · (b × c) is six times its signed
// volume: the three unit points give 1, so 1/6. Over a closed, outward-facing surface the parts
// outside the solid cancel; with open or mixed facets the sum means nothing.
double solidVolume(const std::vector<Triangle>& triangles) {
    double six = 0.0;
    for (const Triangle& t : triangles) {
        six += static_cast<double>(t.a[0]) *
                   (static_cast<double>(t.b[1]) * t.c[2] - static_cast<double>(t.b[2]) * t.c[1]) -
               static_cast<double>(t.a[1]) *
                   (static_cast<double>(t.b[0]) * t.c[2] - static_cast<double>(t.b[2]) * t.c[0]) +
               static_cast<double>(t.a[2]) *
                   (static_cast<double>(t.b[0]) * t.c[1] - static_cast<double>(t.b[1]) * t.c[0]);
    }
    return six / 6.0;
}

}  // namespace quorvel
