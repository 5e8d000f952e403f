// The maker's outline read from SVG and DXF drawings: traced into half-widths where the file is
// good, refused with a clear message where it is not, warned of where it leaves a station.
#include "plate/outline_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "plate/plate_surface.h"
#include "support/file_test_support.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Shared ground for the outline tests. The constructor builds the worked example's plate and keeps
// its outline and stations. A test draws that outline as points with drawnOutline, puts them into
// file text with svgPolygon or dxf, and reads the text back through read against the same doc.
// expectDerivedWidths then compares the result with the outline the points came from, so doc must
// stay the design it was at construction wherever the two are compared.
class OutlineFileTest : public ::testing::Test {
  protected:
    OutlineFileTest() {
        test::loadWorkedExample(doc);
        // The build is local, so the outline and stations are kept as members to outlast it. Later
        // changes to doc leave both as they were.
        PlateBuild built = PlateSurface::build(doc);
        derived = built.surface->outline();
        stations = built.surface->stations();
    }

    // The derived outline as drawn: across, and up from the lower end, millimetres.
    Points drawnOutline(double stretch = 1.0, double widen = 0.0) const {
        // polygon gives x along the plate and y across it, signed about the centre line. The page
        // is 300 mm wide, so the centre line lands at 150: a point at y = -50, 10 mm above xMin,
        // becomes (100, 10). stretch scales the length alone and leaves the widths.
        Points points;
        for (const auto& [x, y] : derived.polygon(1.0)) {
            // A bell-shaped bulge around x = 62 with its full height there: with widen 3 it adds 3
            // mm at 62, about 1.1 mm at 82 and under 0.06 mm at 102. copysign pushes each side
            // away from the centre line.
            const double grow = widen * std::exp(-std::pow((x - 62.0) / 20.0, 2.0));
            points.emplace_back(150.0 + y + std::copysign(grow, y), (x - derived.xMin()) * stretch);
        }
        return points;
    }

    // Only the element's name and the root's attributes vary. A polygon closes by itself, while a
    // polyline is closed only if the caller repeats the first point at the end.
    static std::string svgPolygon(const Points& points, const std::string& element = "polygon",
                                  const std::string& root =
                                      "width=\"300mm\" height=\"400mm\" "
                                      "viewBox=\"0 0 300 400\"") {
        std::ostringstream out;
        out << "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " << root
            << ">\n<" << element << " points=\"";
        for (const auto& [across, up] : points) {
            // SVG's y runs down the page, so the height is flipped: the plate's lower end stands
            // at y = 390, 10 mm above the bottom edge. The stream writes six significant digits,
            // so 123.4567 goes out as 123.457, far finer than the 0.2 mm the widths are held to.
            out << across << "," << 390.0 - up << " ";
        }
        out << "\"/>\n</svg>\n";
        return out.str();
    }

    // Each group is a code on one line and its value on the next, so a missing newline would shift
    // every pair after it. Bit 1 of flags closes the polyline; units is the $INSUNITS code, 4 for
    // millimetres and 5 for centimetres. DXF's y runs up, so nothing is flipped here.
    static std::string dxf(const std::vector<Points>& lines, int flags = 1, int units = 4,
                           bool heavy = false) {
        std::ostringstream out;
        out << "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n" << units << "\n0\nENDSEC\n";
        out << "0\nSECTION\n2\nENTITIES\n";
        for (const Points& line : lines) {
            if (heavy) {
                // The old form keeps its corners in separate VERTEX entities up to SEQEND. The
                // zero 10, 20 and 30 here belong to the header and are no corner; taken as one,
                // they would pull the outline to the origin.
                out << "0\nPOLYLINE\n8\nOUTLINE\n66\n1\n10\n0\n20\n0\n30\n0\n70\n" << flags << "\n";
                for (const auto& [x, y] : line) {
                    out << "0\nVERTEX\n8\nOUTLINE\n10\n" << x << "\n20\n" << y << "\n70\n0\n";
                }
                out << "0\nSEQEND\n";
            } else {
                out << "0\nLWPOLYLINE\n8\nOUTLINE\n90\n"
                    << line.size() << "\n70\n"
                    << flags << "\n";
                for (const auto& [x, y] : line) {
                    out << "10\n" << x << "\n20\n" << y << "\n";
                }
            }
        }
        out << "0\nENDSEC\n0\nEOF\n";
        return out.str();
    }

    // The name matters as much as the text: its extension decides how the file is read, and the
    // refusals are expected to quote it.
    OutlineRead read(const std::string& name, const std::string& text) {
        const auto path = folder.path() / name;
        test::writeBytes(path, text);
        return readOutlineFile(path.string(), doc);
    }

    void expectDerivedWidths(const OutlineRead& r) const {
        // A failed ASSERT leaves this helper only, so the calling test still goes on to its next
        // file. In the line below, front() is evaluated only when the check fails, which is when
        // there is a warning to show.
        ASSERT_TRUE(r.outline.has_value()) << r.message;
        EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
        EXPECT_FALSE(r.outline->derived());
        EXPECT_NEAR(r.outline->xMin(), derived.xMin(), 1e-9);
        EXPECT_NEAR(r.outline->xMax(), derived.xMax(), 0.01);
        // The samples stop 2 mm short of each end; the ends themselves are judged by xMin and xMax
        // above.
        for (double x = derived.xMin() + 2.0; x < derived.xMax() - 2.0; x += 7.0) {
            EXPECT_NEAR(r.outline->halfWidth(x), derived.halfWidth(x), 0.2) << x;
        }
    }

    test::TempFolder folder;
    ArchingDocument doc;
    PlateOutline derived;
    std::vector<PlateSurface::Station> stations;
};

TEST_F(OutlineFileTest, TheStationsOwnOutlineReadsBackFromEveryKindOfFile) {
    const Points drawn = drawnOutline();
    Points closedLine = drawn;
    // A polyline has to come back to its first point to count as closed; the open.svg case below
    // shows the refusal without it.
    closedLine.push_back(drawn.front());
    expectDerivedWidths(read("polygon.svg", svgPolygon(drawn)));
    expectDerivedWidths(read("polyline.svg", svgPolygon(closedLine, "polyline")));
    expectDerivedWidths(read("light.dxf", dxf({drawn})));
    expectDerivedWidths(read("heavy.dxf", dxf({drawn}, 1, 4, true)));
    // The same in centimetres.
    Points inCm;
    // 150 mm is written as 15 under unit code 5, so the widths agree only if the reader multiplies
    // by ten.
    for (const auto& [a, u] : drawn) {
        inCm.emplace_back(a / 10.0, u / 10.0);
    }
    expectDerivedWidths(read("cm.dxf", dxf({inCm}, 1, 5)));
}

// Regression: the SVG reader's regular expressions recursed once per character, so a drawing
// of a few megabytes overflowed the stack and killed the program (on Windows at a few hundred
// points).
TEST_F(OutlineFileTest, AHugeDrawingReadsWithoutExhaustingTheStack) {
    const Points drawn = drawnOutline();
    Points dense;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto& [a0, u0] = drawn[i];
        const auto& [a1, u1] = drawn[(i + 1) % drawn.size()];
        // k stops at 199, so the next corner is written once, as the start of its own edge, and
        // the modulo closes the last edge back to the first corner. The added points lie on the
        // straight edges, so the outline keeps its shape and the same widths are expected.
        for (int k = 0; k < 200; ++k) {
            const double f = k / 200.0;
            dense.emplace_back(a0 + f * (a1 - a0), u0 + f * (u1 - u0));
        }
    }
    const std::string svg = svgPolygon(dense);
    // Guards the test's premise: a smaller file might read well without proving anything about the
    // stack.
    ASSERT_GT(svg.size(), 2'000'000u);
    expectDerivedWidths(read("dense.svg", svg));
}

TEST_F(OutlineFileTest, PathDataReadsRelativeAndLineCommandsInTheDocumentsUnits) {
    // A 100 mm wide rectangle, drawn in a viewBox of half-millimetres and moved by a translation.
    const double rim = derived.xMax() - derived.xMin();
    // 300 units over 150 mm make 0.5 mm a unit: h 200 is 100 mm, a half-width of 50, and v of
    // twice the rim length is the plate's full length. H 10 goes back to the absolute starting x,
    // and Z closes the side. The translation moves the whole shape and must change neither width
    // nor length.
    const std::string svg =
        "<svg width=\"150mm\" height=\"400mm\" viewBox=\"0 0 300 800\">"
        "<g transform=\"translate(5, 7)\"><path d=\"M 10,20 h 200 v " +
        std::to_string(2.0 * rim) + " H 10 Z\"/></g></svg>";
    const OutlineRead r = read("rectangle.svg", svg);
    ASSERT_TRUE(r.outline.has_value()) << r.message;
    EXPECT_NEAR(r.outline->halfWidth(100.0), 50.0, 0.01);
    EXPECT_NEAR(r.outline->xMax(), derived.xMax(), 1e-6);
    // A constant half-width of 50 mm fits none of the stations, so each gives one warning.
    EXPECT_EQ(r.warnings.size(), stations.size());
}

TEST_F(OutlineFileTest, AnOutlineWiderAtAStationIsWarnedOfThere) {
    // The bulge has faded enough at the neighbouring stations that only the one at 62 mm is warned
    // of, and the outline is still accepted with the file's own width.
    const OutlineRead r = read("wide.svg", svgPolygon(drawnOutline(1.0, 3.0)));
    ASSERT_TRUE(r.outline.has_value()) << r.message;
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("at 62.0 mm"), std::string::npos) << r.warnings[0];
    EXPECT_NEAR(r.outline->halfWidth(62.0), derived.halfWidth(62.0) + 3.0, 0.2);
}

TEST_F(OutlineFileTest, BadFilesAreRefusedSayingWhy) {
    const Points drawn = drawnOutline();
    // Each name is also the file's name, and says is a fragment its message must hold. The length
    // cases miss by proportion: 0.99 loses over 1 mm on a plate longer than 100 mm, and 1.004
    // gains as much beyond 250 mm. The huge ones overflow a double on conversion: 1e307 m is 1e310
    // mm, and 1e308 inches is 2.54e309 mm.
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"open.svg", svgPolygon(drawn, "polyline"), "is not closed"},
        {"open.dxf", dxf({drawn}, 0), "is not closed"},
        {"short.svg", svgPolygon(drawnOutline(0.99)), "must agree within 1 mm"},
        {"long.dxf", dxf({drawnOutline(1.004)}, 1, 4), "must agree within 1 mm"},
        {"inches.dxf", dxf({drawn}, 1, 1), "must agree within 1 mm"},
        {"feet.dxf", dxf({drawn}, 1, 2), "units ($INSUNITS)"},
        {"two.dxf", dxf({drawn, drawn}), "more than one polyline"},
        {"none.dxf", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n", "no LWPOLYLINE"},
        {"garbled.dxf", "0\nSECTION\nnot a code\nENTITIES\n", "not a DXF drawing"},
        {"arcs.dxf",
         "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n70\n1\n10\n0\n20\n0\n42\n1\n10\n0\n20\n372\n"
         "0\nENDSEC\n0\nEOF\n",
         "has arcs"},
        {"two.svg",
         "<svg viewBox=\"0 0 300 400\"><path d=\"M0 0 L1 1 Z\"/><path d=\"M0 0 L1 1 Z\"/></svg>",
         "more than one path"},
        {"subpaths.svg",
         "<svg viewBox=\"0 0 300 400\"><path d=\"M0 0 L1 1 Z M 5 5 L 6 6 Z\"/></svg>",
         "more than one part"},
        {"curves.svg", "<svg viewBox=\"0 0 300 400\"><path d=\"M0 0 C 1 1 2 2 3 3 Z\"/></svg>",
         "curves (C)"},
        {"pixels.svg", svgPolygon(drawn, "polygon", "width=\"300\" viewBox=\"0 0 300 400\""),
         "not in millimetres"},
        {"nosize.svg", svgPolygon(drawn, "polygon", ""), "no size in millimetres"},
        {"scaled.svg",
         "<svg viewBox=\"0 0 300 400\"><g transform=\"scale(2)\"><path d=\"M0 0 L1 1 Z\"/></g>"
         "</svg>",
         "transform"},
        {"badnumber.svg", "<svg viewBox=\"0 0 300 400\"><path d=\"M0 0 L1 x Z\"/></svg>",
         "does not read"},
        {"empty.svg", "<svg viewBox=\"0 0 300 400\"></svg>", "no path, polygon or polyline"},
        {"text.svg", "just words", "not an SVG drawing"},
        {"outline.txt", "anything", "neither an .svg nor a .dxf"},
        {"huge.dxf",
         "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
         "0\nLWPOLYLINE\n70\n1\n10\n0\n20\n1e307\n10\n5\n20\n0\n10\n0\n20\n0\n0\nENDSEC\n",
         "too large"},
        {"huge.svg",
         "<svg width=\"1e308in\" viewBox=\"0 0 1 1\"><polygon points=\"0,0 1,1 0,1\"/></svg>",
         "too large"},
    };
    for (const auto& c : cases) {
        const OutlineRead r = read(c.name, c.text);
        EXPECT_FALSE(r.outline.has_value()) << c.name;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << c.name << ": " << r.message;
        EXPECT_NE(r.message.find(c.name), std::string::npos) << c.name << ": " << r.message;
    }
    // Called directly, since read would first create the file.
    const OutlineRead missing = readOutlineFile((folder.path() / "gone.svg").string(), doc);
    EXPECT_NE(missing.message.find("could not be read"), std::string::npos) << missing.message;
}

TEST_F(OutlineFileTest, ADesignWithoutAPlateGivesItsOwnMessage) {
    // The file is good and matches the plate as it was; only the design fails now, with a zero
    // width at the C-bout. The message must therefore be the plate build's own and not one about
    // the drawing.
    doc.setRowText(2, Column::ArchWidth, "0");
    const OutlineRead r = read("good.svg", svgPolygon(drawnOutline()));
    EXPECT_FALSE(r.outline.has_value());
    EXPECT_EQ(r.message, PlateSurface::build(doc).message);
}

}  // namespace
}  // namespace quorvel
