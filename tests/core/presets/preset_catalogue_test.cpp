// The shipped presets against their published figures, their catalogue's account of every
// number, and paper: each one reads, rises from edge to crown and prints without a message.
#include "presets/preset_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include "crossarch/cross_arch_commands.h"
#include "crossarch/cross_arch_profile.h"
#include "document/file_path.h"
#include "document/parse_number.h"
#include "longarch/long_arch_commands.h"
#include "paper/paper.h"
#include "plate/plate_map.h"
#include "plate/plate_map_print.h"
#include "presets/preset_loading.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

// The figures as published (mm); nothing where the source gives none and the catalogue derives
// the figure instead.
struct Published {
    // The key for PresetCatalogue::find, so it must match the catalogue's id exactly.
    const char* id;
    // Not optional, unlike the other figures: each preset in the table has a published body
    // length.
    double bodyLength;
    // The bouts are widths over the edges, so they are compared with overEdges and not with the
    // Arch Width alone.
    std::optional<double> lowerBout;
    std::optional<double> middleBout;
    std::optional<double> upperBout;
    // Compared with the highest arch of the design, whichever row holds it.
    std::optional<double> archHeight;
};

constexpr std::nullopt_t none = std::nullopt;
const Published kPublished[] = {
    {"violin-1-4-top", 285, 163, 91, 133, 13.7},
    {"violin-1-4-back", 285, 163, 91, 133, 13.2},
    {"violin-1-2-top", 320, 182, 97, 145, 14.3},
    {"violin-1-2-back", 320, 182, 97, 145, 13.7},
    {"violin-3-4-top", 335, 195, 105, 156, 14.9},
    {"violin-3-4-back", 335, 195, 105, 156, 14.1},
    {"violin-7-8-top", 345, 200, 109, 162, 15.2},
    {"violin-7-8-back", 345, 200, 109, 162, 14.3},
    {"violin-4-4-top", 355, 206, 112, 168, 15.5},
    {"violin-4-4-back", 355, 206, 112, 168, 14.5},
    {"violin-messiah-1716-back", 356, 208, 108.3, 167.5, 15.4},
    {"violin-messiah-1716-top", 356, 207.5, 108.9, 167, 13.8},
    {"viola-small-top", 390, 228, 127, 188, 16},
    {"viola-small-back", 390, 228, 127, 188, 15},
    {"viola-medium-top", 407.5, 236, 131, 193, 17},  // published as 405-410
    {"viola-medium-back", 407.5, 236, 131, 193, 16},
    {"viola-large-top", 430, 250, 140, 200, 18},
    {"viola-large-back", 430, 250, 140, 200, 17},
    {"cello-4-4-back", 760, 440, none, 340, none},
    {"cello-7-8-back", 730, none, none, none, none},
    {"cello-3-4-back", 690, none, none, none, none},
};

// The catalogue is read once, on the first call, and shared by the tests. The static also keeps
// references and pointers into it valid after the call returns.
const PresetCatalogue& shipped() {
    static const CatalogueRead read = readPresetCatalogue({QUORVEL_SOURCE_RESOURCES});
    EXPECT_TRUE(read.catalogue) << read.message;
    return *read.catalogue;
}

// Each call fills a new document, so no test sees values left by another preset.
ArchingDocument loaded(const Preset& preset) {
    ArchingDocument doc;
    const ReadReport report = loadPreset(doc, shipped(), preset);
    EXPECT_TRUE(report.filled()) << preset.id << ": " << report.message;
    return doc;
}

double value(const ArchingDocument& doc, int slot, Column c) {
    return parseNumber(doc.row(slot).text(c));
}

// The Arch Width ends at the arch's feet, and an edge zone follows on either side: a width of 110
// with zones of 7 measures 124 over the edges.
double overEdges(const ArchingDocument& doc, int slot) {
    return value(doc, slot, Column::ArchWidth) + 2.0 * value(doc, slot, Column::EdgeLength);
}

double highest(const ArchingDocument& doc) {
    double h = 0.0;
    for (int slot = 0; slot < doc.rowCount(); ++slot) {
        h = std::max(h, value(doc, slot, Column::ArchHeight));
    }
    return h;
}

std::vector<std::string> fileLines(const std::string& path) {
    // Binary mode leaves the line ends as they are in the file on every platform; the carriage
    // return is taken off by hand below.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    // getline returns a last line that has no newline and adds no empty line after a final one, so
    // the count of lines is the same either way.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The catalogue's figure: published with a source where the table has a value, derived (and
// how) where it has none; and the design carries it.
void expectFigure(const Preset& p, const char* name, std::optional<double> published,
                  double inDesign) {
    // A failed ASSERT leaves only this helper, so the caller still goes on to its other figures.
    const PresetNumber* f = p.figure(name);
    ASSERT_NE(f, nullptr) << p.id << " " << name;
    EXPECT_FALSE(f->note.empty()) << p.id << " " << name;
    // Works both ways: a figure marked published without a value in the table fails, and so does a
    // table value marked as derived.
    EXPECT_EQ(f->published, published.has_value()) << p.id << " " << name;
    if (published) {
        EXPECT_DOUBLE_EQ(parseNumber(f->text), *published) << p.id << " " << name;
    }
    // The design's figure may differ by a rounding of 0.05. The extra 0.001 keeps a difference of
    // just that size from failing on binary error.
    EXPECT_NEAR(inDesign, parseNumber(f->text), 0.051) << p.id << " " << name;
}

TEST(Presets, EveryPresetCarriesItsPublishedFiguresAndItsBoutsAroundTheCBout) {
    const PresetCatalogue& catalogue = shipped();
    // Together with the lookup of each row by its id, equal counts mean that no shipped preset is
    // left out of the table. A new preset therefore needs a new row here.
    ASSERT_EQ(catalogue.presets.size(), std::size(kPublished));
    for (const Published& row : kPublished) {
        const Preset* p = catalogue.find(row.id);
        ASSERT_NE(p, nullptr) << row.id;
        const ArchingDocument doc = loaded(*p);
        EXPECT_EQ(doc.text(Field::DesignTitle), p->name);
        // The body length lies over the edges: the plate length and the end rows' edge zones.
        expectFigure(*p, "body length", row.bodyLength,
                     parseNumber(doc.text(Field::PlateLength)) + value(doc, 0, Column::EdgeLength) +
                         value(doc, 4, Column::EdgeLength));
        // Slots 0, 2 and 4 are the lower bout, the C-bout and the upper bout. The corners in slots
        // 1 and 3 have no figure in the table.
        expectFigure(*p, "lower bout", row.lowerBout, overEdges(doc, 0));
        expectFigure(*p, "middle bout", row.middleBout, overEdges(doc, 2));
        expectFigure(*p, "upper bout", row.upperBout, overEdges(doc, 4));
        expectFigure(*p, "arch height", row.archHeight, highest(doc));
        // The C-bout must be the narrowest of the three over the edges, also where the widths are
        // derived and have no published value to check.
        EXPECT_GT(overEdges(doc, 0), overEdges(doc, 2)) << row.id;
        EXPECT_GT(overEdges(doc, 4), overEdges(doc, 2)) << row.id;
        EXPECT_TRUE(p->plate == "top" || p->plate == "back") << row.id;
    }
}

TEST(Presets, TheCatalogueAccountsForEveryNumberOfEveryFile) {
    const PresetCatalogue& catalogue = shipped();
    for (const Preset& p : catalogue.presets) {
        const std::vector<std::string> lines = fileLines(catalogue.filePath(p));
        // Must stop the test on failure, because the lines are indexed below up to the 54th.
        ASSERT_EQ(lines.size(), 54u) << p.id;
        std::vector<int> accounted;
        for (const PresetNumber& v : p.values) {
            ASSERT_GE(v.line, 2) << p.id;
            ASSERT_LE(v.line, 54) << p.id;
            EXPECT_EQ(lines[v.line - 1], '"' + v.text + '"') << p.id << " line " << v.line;
            EXPECT_FALSE(v.note.empty()) << p.id << " line " << v.line;
            accounted.push_back(v.line);
        }
        // The catalogue may list its values in a different order from the file. Duplicates survive
        // the sort, so a line accounted for twice fails the comparison as surely as a missing one.
        std::sort(accounted.begin(), accounted.end());
        std::vector<int> numbers;
        for (int line = 2; line <= 54; ++line) {
            if (line != 37 && line != 40) {  // the title and the extra arch's name
                numbers.push_back(line);
            }
        }
        EXPECT_EQ(accounted, numbers) << p.id;
        EXPECT_EQ(lines[0], "#FALSE#") << p.id;
        EXPECT_EQ(lines[36], '"' + p.name + '"') << p.id;
    }
}

TEST(Presets, TheCatalogueSaysWhatItDoesNotOffer) {
    // The words must stand together within a single note; text split over two notes is not found.
    const auto says = [](const std::string& words) {
        const std::vector<std::string>& notes = shipped().notes;
        return std::any_of(notes.begin(), notes.end(), [&](const std::string& note) {
            return note.find(words) != std::string::npos;
        });
    };
    EXPECT_TRUE(says("No double bass"));
    EXPECT_TRUE(says("not checked against the sources again"));
}

TEST(Presets, EveryCrossArchRisesFromItsEdgeToItsCrown) {
    for (const Preset& p : shipped().presets) {
        const ArchingDocument doc = loaded(p);
        for (int slot = 0; slot < doc.rowCount(); ++slot) {
            const CrossArchProfile arch(doc.row(slot));
            // The crown stands above the rim, and the curve climbs all the way from the foot.
            EXPECT_GT(arch.archRise(), arch.edgeHeight()) << p.id << " slot " << slot;
            // Starts left of and below a foot at 0, so the first sample passes the comparisons.
            ArchPoint last{-1.0f, -1.0f};
            for (const ArchSample& s : archSamples(ArchSweep::LeftHalf)) {
                const ArchPoint point = arch.archPoint(s);
                // x must grow with every sample, whereas y may stay level, as it can near the foot
                // or the crown.
                ASSERT_GT(point.x, last.x) << p.id << " slot " << slot << " theta " << s.theta;
                ASSERT_GE(point.y, last.y) << p.id << " slot " << slot << " theta " << s.theta;
                last = point;
            }
        }
    }
}

TEST(Presets, EveryPresetPrintsCrossLongAndMapWithoutAMessageOnA4AndLetter) {
    for (const Preset& p : shipped().presets) {
        const ArchingDocument doc = loaded(p);
        // The map does not depend on the paper, so it is built once for each preset and printed on
        // both sizes.
        const PlateMapBuild map = buildPlateMap(doc, kDefaultMapInterval);
        ASSERT_TRUE(map.map) << p.id << ": " << map.message;
        // The message is evaluated only when the expectation fails, and then the list has a first
        // element to read.
        EXPECT_TRUE(map.warnings.empty()) << p.id << ": " << map.warnings.front();
        for (const PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
            const RectMm area = printableArea(paper);
            const auto onPaper = [&](const char* what, auto print) {
                // New dialogs for each print, so a message is charged to the print and paper that
                // raised it.
                test::ScriptedDialogs dialogs;
                dialogs.printerWidthMm = area.width;
                dialogs.printerHeightMm = area.height;
                dialogs.printerPaper = paper;
                EXPECT_EQ(print(dialogs), CommandOutcome::Completed)
                    << p.id << " " << what << " on " << paperName(paper);
                // Comparing with an empty list, rather than asking for emptiness, makes a failure
                // show the messages themselves.
                EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{})
                    << p.id << " " << what << " on " << paperName(paper);
            };
            onPaper("cross", [&](Dialogs& d) { return printCrossArches(doc, d); });
            onPaper("long", [&](Dialogs& d) { return printLongArchCommand(doc, d); });
            onPaper("map",
                    [&](Dialogs& d) { return printPlateMap(*map.map, doc.machineSettings(), d); });
        }
    }
}

TEST(PresetCatalogue, ADamagedCatalogueNamesItsLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const char* head =
        "note = n\n[a]\nname = A\ninstrument = Violin\nsize = 4/4\nplate = top\n"
        "source = s\n";
    // The first two cases break one entry's fields: a provenance word the reader does not accept,
    // and a value that lacks its line number. The file outside the folder is well formed as a
    // line, so its message names the preset instead of a line.
    const Case cases[] = {
        {"a figure without its provenance", "figure = body length | 355 | measured | s\n",
         "The preset catalogue's line 8 cannot be read (figure)"},
        {"a value without its line", "value = Lower bout | 1 | derived | how\n",
         "The preset catalogue's line 8 cannot be read (value)"},
        {"a file outside the folder", "file = ../../etc/passwd\n",
         "The preset catalogue is damaged: preset a names no arching file in the catalogue's "
         "folder"},
        {"a preset twice", "file = a.arh\n[a]\n",
         "The preset catalogue's line 9 names the preset a a second time"},
        {"a line of no form", "file = a.arh\nfigure\n",
         "The preset catalogue's line 9 is no \"key = value\""},
    };
    // A damaged text must give no catalogue at all, not one holding the entries read before the
    // bad line.
    for (const Case& c : cases) {
        const CatalogueRead read = parsePresetCatalogue(std::string(head) + c.text, "/p");
        EXPECT_FALSE(read.catalogue) << c.name;
        EXPECT_EQ(read.message, c.message) << c.name;
    }
    // The same head with a plain file name is accepted, which shows that the refusals above come
    // from the added lines.
    const CatalogueRead good = parsePresetCatalogue(std::string(head) + "file = a.arh\n", "/p");
    ASSERT_TRUE(good.catalogue) << good.message;
    // A note that stands before the first preset belongs to the catalogue as a whole.
    EXPECT_EQ(good.catalogue->notes, std::vector<std::string>{"n"});
    // Built with the path helpers so that the separator in the expected message is the platform's
    // own.
    const std::string missing = pathToUtf8(pathFromUtf8("/nonexistent-a") / "presets");
    EXPECT_EQ(readPresetCatalogue({"/nonexistent-a"}).message,
              "The presets are not installed: no presets/catalogue in " + missing);
}

}  // namespace
}  // namespace quorvel
