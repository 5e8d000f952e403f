// The plate's solid for CNC: closed and outward however coarse its top, standing on the outline
// (or on the outline grown by a margin), no more facets than allowed, and its top within the
// deviation it states of the surface.
#include "plate/plate_solid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string_view>

#include "document/atomic_file.h"
#include "support/file_test_support.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

PlateSurface workedPlate() {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    PlateBuild built = PlateSurface::build(doc);
    EXPECT_TRUE(built.surface.has_value()) << built.message;
    return std::move(*built.surface);
}

// Collects the triangles in the order the solid hands them out; the write test further down relies
// on that order when it compares bytes.
std::vector<Triangle> trianglesOf(const PlateSolid& solid) {
    std::vector<Triangle> all;
    solid.eachTriangle([&](const Triangle& t) { all.push_back(t); });
    return all;
}

// The signed area of the triangle's shadow on the xy plane, half the cross product of two sides.
// It is positive when the corners run anticlockwise seen from above, so the top counts positive,
// the base negative and an upright wall zero: (0,0), (1,0), (0,1) gives 0.5, and the reverse order
// -0.5.
double upward(const Triangle& t) {
    return ((t.b[0] - t.a[0]) * (t.c[1] - t.a[1]) - (t.b[1] - t.a[1]) * (t.c[0] - t.a[0])) / 2.0;
}

// The shoelace sum, with the modulo joining the last point to the first. A 2 by 1 rectangle sums
// to 4 and gives 2; abs makes the ring's direction irrelevant.
double ringArea(const std::vector<std::pair<double, double>>& ring) {
    double twice = 0.0;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const auto& [x1, y1] = ring[k];
        const auto& [x2, y2] = ring[(k + 1) % ring.size()];
        twice += x1 * y2 - x2 * y1;
    }
    return std::abs(twice) / 2.0;
}

// The top's height over (x, y), from whichever upward triangle holds the point.
class TopLookup {
  public:
    explicit TopLookup(const std::vector<Triangle>& all) {
        for (const Triangle& t : all) {
            // Leaves out the walls and the base, and also slivers whose area would be too small to
            // divide by in height.
            if (upward(t) > 1e-9) {
                const int i0 = cell(std::min({t.a[0], t.b[0], t.c[0]}));
                const int i1 = cell(std::max({t.a[0], t.b[0], t.c[0]}));
                const int j0 = cell(std::min({t.a[1], t.b[1], t.c[1]}));
                const int j1 = cell(std::max({t.a[1], t.b[1], t.c[1]}));
                // A triangle is filed under every 4 mm cell its bounding box touches, so a lookup
                // needs to search one cell only. One running from x = 3 to x = 9 goes into columns
                // 0, 1 and 2.
                for (int i = i0; i <= i1; ++i) {
                    for (int j = j0; j <= j1; ++j) {
                        cells_[{i, j}].push_back(t);
                    }
                }
            }
        }
    }
    std::optional<double> height(double x, double y) const {
        const auto found = cells_.find({cell(x), cell(y)});
        if (found == cells_.end()) {
            return std::nullopt;
        }
        for (const Triangle& t : found->second) {
            const double area = upward(t);
            // The share of the triangle's area lying between the point and one side, which is the
            // weight of the opposite corner. The three weights add up to 1: at the centroid each
            // is a third, and the height is the mean of the three corners.
            const auto part = [&](const Vertex& u, const Vertex& v) {
                return ((v[0] - u[0]) * (y - u[1]) - (v[1] - u[1]) * (x - u[0])) / 2.0 / area;
            };
            const double wa = part(t.b, t.c), wb = part(t.c, t.a), wc = part(t.a, t.b);
            // The small negative slack keeps a point on a shared edge from being rounded out of
            // both neighbours.
            if (wa > -1e-6 && wb > -1e-6 && wc > -1e-6) {
                return wa * t.a[2] + wb * t.b[2] + wc * t.c[2];
            }
        }
        return std::nullopt;
    }

  private:
    // floor keeps the cells 4 mm wide on both sides of zero, as y is negative on half of the
    // plate: -1 falls in cell -1, where a bare cast would give 0.
    static int cell(double v) { return static_cast<int>(std::floor(v / 4.0)); }
    std::map<std::pair<int, int>, std::vector<Triangle>> cells_;
};

TEST(PlateSolid, IsClosedOutwardAndStandsOnTheOutlineAtEveryTolerance) {
    const PlateSurface plate = workedPlate();
    struct Case {
        const char* name;
        double margin;
        std::optional<std::size_t> facets;  // none: the default
    };
    const Case cases[] = {
        {"the default", 0.0, std::nullopt},
        {"a tight limit", 0.0, 20000},
        {"the whole grid", 0.0, kMaxSolidFacets},
        {"a margin", 6.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapSolid fitted = fitMapSolid(plate, SolidRequest{1.0, c.margin, c.facets});
        ASSERT_TRUE(fitted.solid.has_value()) << fitted.message;
        const std::vector<Triangle> all = trianglesOf(*fitted.solid);
        EXPECT_EQ(all.size(), fitted.solid->facets());
        EXPECT_LE(all.size(), c.facets.value_or(kDefaultSolidFacets));
        // Every edge is met by exactly one other triangle, running the other way.
        std::map<std::pair<Vertex, Vertex>, int> edges;
        // Edges are keyed by direction and by exact coordinates, so neighbouring triangles must
        // share bit-identical corners; even a tiny gap would show up as an unmatched edge.
        for (const Triangle& t : all) {
            for (const auto& [a, b] :
                 {std::pair{t.a, t.b}, std::pair{t.b, t.c}, std::pair{t.c, t.a}}) {
                ++edges[{a, b}];
            }
        }
        // A second triangle running an edge the same way would mean a flipped or doubled facet,
        // and a missing reverse edge would mean a hole.
        for (const auto& [edge, count] : edges) {
            ASSERT_EQ(count, 1);
            ASSERT_EQ(edges.count({edge.second, edge.first}), 1u);
        }
        // The base's area is the region's: the walls stand on its outline, not inside it.
        double base = 0.0;
        for (const Triangle& t : all) {
            // Only base facets have all three corners at exactly zero, since a wall facet reaches
            // up to the rim. They face down, so subtracting their signed area adds up a positive
            // one.
            if (t.a[2] == 0.0f && t.b[2] == 0.0f && t.c[2] == 0.0f) {
                base -= upward(t);
            }
        }
        // The reference is the same grown outline traced much more finely, at 0.05 mm, and the
        // base may differ from it by 0.2 percent.
        const double region = ringArea(plate.outline().grown(c.margin, 0.5).polygon(0.05));
        EXPECT_NEAR(base / region, 1.0, 0.002);
        // Matched edges would also pass with every facet turned inward; the positive volume
        // settles that they face out.
        EXPECT_GT(solidVolume(all), 0.0);
    }
}

TEST(PlateSolid, ItsTopLiesWithinTheDeviationItStatesAndFewerFacetsStrayFurther) {
    const PlateSurface plate = workedPlate();
    // Starts below any deviation, so the first round passes. The limits run from many facets to
    // few, and the deviation must not shrink along the way.
    double previous = -1.0;
    for (const std::size_t facets : {100000u, 30000u, 20000u}) {
        SCOPED_TRACE(facets);
        MapSolid fitted = fitMapSolid(plate, SolidRequest{1.0, 0.0, facets});
        ASSERT_TRUE(fitted.solid.has_value()) << fitted.message;
        const PlateSolid& solid = *fitted.solid;
        EXPECT_LE(solid.facets(), facets);
        // The allowance has to be used, not just respected: with 30000 allowed, more than 27000
        // are expected.
        EXPECT_GT(solid.facets(), facets * 9 / 10);
        EXPECT_GE(solid.deviation(), previous);
        previous = solid.deviation();
        const TopLookup top(trianglesOf(solid));
        double worst = 0.0;
        for (double x = plate.xMin() + 1.0; x < plate.xMax(); x += 1.0) {
            // Stays 1.5 mm inside the rim, where the solid's straight-sided outline should still
            // have a top facet over each sample.
            for (double y = 0.0; y < plate.outline().halfWidth(x) - 1.5; y += 1.0) {
                for (const double side : {-y, y}) {
                    const std::optional<double> z = top.height(x, side);
                    ASSERT_TRUE(z.has_value()) << x << " " << side;
                    worst = std::max(worst, std::abs(*z - plate.height(x, side)));
                }
            }
        }
        EXPECT_LE(worst, solid.deviation() + 1e-4);
        // The stated deviation must be close to what is really found, so an overcautious figure
        // fails as well as one that is too small.
        EXPECT_GT(worst, solid.deviation() * 0.9);
    }
    // Makes sure the coarsest solid really strays from the surface; otherwise the comparisons
    // above would hold trivially.
    EXPECT_GT(previous, 0.01);
}

// At a 0.5 mm grid the outline took nearly all the default facets, and the top kept only to
// 0.33 mm of the surface where the 1 mm grid's kept to 0.03 mm.
TEST(PlateSolid, AFinerGridKeepsAsCloseToTheSurfaceByDefault) {
    const PlateSurface plate = workedPlate();
    for (const double step : {1.0, 0.5}) {
        SCOPED_TRACE(step);
        const MapSolid fitted = fitMapSolid(plate, SolidRequest{step, 0.0, std::nullopt});
        ASSERT_TRUE(fitted.solid.has_value()) << fitted.message;
        EXPECT_LT(fitted.solid->deviation(), 0.04);
        // The default allowance grows with what the outline needs, leaving the top its own
        // kSolidTopFacets at either step; a few may stay unused.
        EXPECT_GE(fitted.solid->facets(), fitted.solid->fewestFacets() + kSolidTopFacets - 10);
    }
}

TEST(PlateSolid, AMarginRunsTheRimOnLevelPastTheOutline) {
    const PlateSurface plate = workedPlate();
    MapSolid fitted = fitMapSolid(plate, SolidRequest{0.5, 5.0, std::nullopt});
    ASSERT_TRUE(fitted.solid.has_value()) << fitted.message;
    const TopLookup top(trianglesOf(*fitted.solid));
    const double x = 120.0;
    const double rim = plate.outline().halfWidth(x);
    // Four millimetres past the rim is inside the 5 mm margin, and the height there is the rim's
    // own. At 5.6 mm the point is beyond the margin and no top facet may cover it.
    const std::optional<double> past = top.height(x, rim + 4.0);
    ASSERT_TRUE(past.has_value());
    EXPECT_NEAR(*past, plate.height(x, rim), 0.01);
    EXPECT_FALSE(top.height(x, rim + 5.6).has_value());
}

TEST(PlateSolid, AskedForFewerFacetsThanTheOutlineTakesItSaysHowManyItNeeds) {
    const PlateSurface plate = workedPlate();
    const MapSolid fitted = fitMapSolid(plate, SolidRequest{1.0, 0.0, 500});
    EXPECT_FALSE(fitted.solid.has_value());
    // Builds a solid from the same surface, outline and step to learn the minimum, so the expected
    // message follows the design instead of a fixed number.
    const PlateSolid coarsest(continuedSurfaceField(plate), plate.outline(), 1.0);
    EXPECT_NE(fitted.message.find("takes at least " + std::to_string(coarsest.fewestFacets()) +
                                  " facets to follow the outline, more than the 500 allowed"),
              std::string::npos)
        << fitted.message;
}

// Asks to stop at its `stopAt`th look, and keeps what it was told.
class StoppingProgress final : public WorkProgress {
  public:
    explicit StoppingProgress(int stopAt) : stopAt_(stopAt) {}
    // Each call counts as a look, even though the method is const, which is why looks_ is mutable.
    // With stopAt 3 the answers are false, false, true, and true from then on.
    bool stopRequested() const override { return ++looks_ >= stopAt_; }
    void reached(double fraction) override { fractions.push_back(fraction); }
    int looks() const { return looks_; }
    std::vector<double> fractions;

  private:
    int stopAt_;
    mutable int looks_ = 0;
};

// A Cancel during a fine solid's write left a half-written STL or its temporary file behind.
TEST(PlateSolid, AStopAskedDuringTheWriteLeavesNoFileAndKeepsTheOldOne) {
    const PlateSurface plate = workedPlate();
    // The largest facet limit makes the write long enough that the third look falls well before
    // its end.
    const MapSolid fitted = fitMapSolid(plate, SolidRequest{1.0, 0.0, kMaxSolidFacets});
    ASSERT_TRUE(fitted.solid.has_value()) << fitted.message;
    const test::TempFolder folder;
    const std::string fresh = (folder.path() / "fresh.stl").string();
    const std::string kept = (folder.path() / "kept.stl").string();
    writeFileAtomically(kept, std::string_view("the old solid"));
    for (const std::string& path : {fresh, kept}) {
        SCOPED_TRACE(path);
        // Made anew for each path, as the looks add up over the object's life.
        StoppingProgress progress(3);
        EXPECT_THROW(writeFileAtomically(path,
                                         [&](std::FILE* out) {
                                             return writeBinaryStl(out, *fitted.solid, "plate",
                                                                   progress);
                                         }),
                     WorkCancelled);
        // It stopped at the look that asked, well before the end.
        EXPECT_EQ(progress.looks(), 3);
        // The third report arrives although the third look ends the write, and it shows that the
        // write had moved on since the second.
        ASSERT_EQ(progress.fractions.size(), 3u);
        EXPECT_GT(progress.fractions[2], progress.fractions[1]);
        EXPECT_LT(progress.fractions[2], 0.5);
    }
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_EQ(test::readBytes(kept), "the old solid");
    // One entry remains, the old kept.stl, so a temporary file left under any name at all would be
    // counted here.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// Never asked to stop, the same write is the whole solid, told to the end.
TEST(PlateSolid, AWriteNeverStoppedReachesTheWholeSolid) {
    const PlateSurface plate = workedPlate();
    const MapSolid fitted = fitMapSolid(plate, SolidRequest{1.0, 0.0, kMaxSolidFacets});
    ASSERT_TRUE(fitted.solid.has_value()) << fitted.message;
    const test::TempFolder folder;
    const std::string path = (folder.path() / "whole.stl").string();
    // The limit is beyond any number of looks the write makes, so this progress only records.
    StoppingProgress progress(std::numeric_limits<int>::max());
    writeFileAtomically(path, [&](std::FILE* out) {
        return writeBinaryStl(out, *fitted.solid, "plate", progress);
    });
    // The streamed file must match, byte for byte, the one made in memory from the same triangles,
    // so cutting the write into steps changes nothing in it.
    EXPECT_EQ(test::readBytes(path), binaryStl(trianglesOf(*fitted.solid), "plate"));
    ASSERT_GE(progress.fractions.size(), 3u);
    // Equal neighbours are allowed; a fraction that goes back is not. The last report need only
    // pass 0.9, not reach 1.
    EXPECT_TRUE(std::is_sorted(progress.fractions.begin(), progress.fractions.end()));
    EXPECT_GT(progress.fractions.back(), 0.9);
}

}  // namespace
}  // namespace quorvel
