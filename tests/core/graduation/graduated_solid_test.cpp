// The hollowed plate's solid: closed, facing out, on the outline, holding the plate's volume.
#include "graduation/graduated_solid.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "support/worked_example_design.h"

namespace quorvel {
namespace {

using Edge = std::pair<Vertex, Vertex>;

// Every edge of a closed, consistently facing mesh is used once each way.
int unmatchedEdges(const std::vector<Triangle>& mesh) {
    // Edges keep their direction and are matched on exact coordinates, with no tolerance, so
    // neighbouring triangles must share identical corners.
    std::map<Edge, int> uses;
    for (const Triangle& t : mesh) {
        for (auto [p, q] : {Edge{t.a, t.b}, Edge{t.b, t.c}, Edge{t.c, t.a}}) {
            ++uses[{p, q}];
        }
    }
    int bad = 0;
    for (const auto& [edge, count] : uses) {
        const auto back = uses.find({edge.second, edge.first});
        // A lone triangle scores 3, as no edge has its reverse. Turning over one face of a closed
        // tetrahedron also scores 3: its edges then repeat its neighbours' edges, each counted
        // twice.
        if (count != 1 || back == uses.end() || back->second != 1) {
            ++bad;
        }
    }
    return bad;
}

TEST(GraduatedSolid, TheWorkedTopIsClosedAndHoldsTheReportedVolume) {
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    PlateBuild built = PlateSurface::build(doc);
    ASSERT_TRUE(built.surface.has_value());
    const ThicknessField field(*built.surface, defaultGraduation(PlateKind::Top));
    const PlateShape shape = graduatedPlate(field);
    const std::vector<Triangle> mesh = graduatedSolid(shape, 2.0);
    // Zero shows that the triangles agree with one another; reversing all of them together would
    // still give zero.
    EXPECT_EQ(unmatchedEdges(mesh), 0);
    const double reported = plateVolume(shape, 1.0);
    EXPECT_NEAR(solidVolume(mesh), reported, 0.005 * reported);
    // The extremes start beyond any plate so that the first vertex replaces them, while yMax
    // starts at 0 and so follows the positive half only.
    float xMin = 1e9f, xMax = -1e9f, yMax = 0.0f;
    for (const Triangle& t : mesh) {
        for (const Vertex& v : {t.a, t.b, t.c}) {
            xMin = std::min(xMin, v[0]);
            xMax = std::max(xMax, v[0]);
            yMax = std::max(yMax, v[1]);
            EXPECT_GE(v[2], 0.0f);
        }
    }
    EXPECT_NEAR(xMin, built.surface->xMin(), 1e-3);
    EXPECT_NEAR(xMax, built.surface->xMax(), 1e-3);
    EXPECT_NEAR(yMax, built.surface->outline().widest(), 0.01);
}

}  // namespace
}  // namespace quorvel
