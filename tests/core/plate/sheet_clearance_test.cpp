// Every sheet of every print, on every paper: everything on the printable area, no text runs
// into another text, and no line of the sheet (curves, ticks, contours, crosses, trim lines,
// check bars) runs through a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "crossarch/cross_arch_commands.h"
#include "longarch/long_arch_commands.h"
#include "paper/paper.h"
#include "plate/plate_map_print.h"
#include "scale/check_bars.h"
#include "support/cello_design.h"
#include "support/recording_surface.h"
#include "support/scripted_dialogs.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

using test::RecordedCall;
using test::RecordingSurface;
using Sheet = std::vector<RecordedCall>;

// A text's body: its width by an em, the height its letters take (the lines of a row's label
// stand closer than a whole line apart), drawn a hair smaller so that touching is no clash.
RectMm textBody(const RecordedCall& c) {
    constexpr double kHair = 0.02;
    const double width = RecordingSurface::charWidth(c.points) * static_cast<double>(c.text.size());
    return {c.x1 + kHair, c.y1 + kHair, width - 2 * kHair,
            c.points * kMmPerInch / 72.0 - 2 * kHair};
}

// What clashes on the sheet, one description a clash.
std::vector<std::string> clashes(const Sheet& sheet) {
    std::vector<std::pair<RectMm, std::string>> texts;
    for (const RecordedCall& c : sheet) {
        if (c.op == RecordedCall::Op::Text) {
            texts.emplace_back(textBody(c), c.text);
        }
    }
    std::vector<std::string> out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t k = i + 1; k < texts.size(); ++k) {
            if (texts[i].first.intersects(texts[k].first)) {
                out.push_back("\"" + texts[i].second + "\" on \"" + texts[k].second + "\"");
            }
        }
    }
    for (const RecordedCall& c : sheet) {
        if (c.op != RecordedCall::Op::Line) {
            continue;
        }
        for (const auto& [box, text] : texts) {
            double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
            if (clipSegment(box, x1, y1, x2, y2)) {
                std::ostringstream line;
                line << "line (" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2
                     << ") through \"" << text << "\" at (" << box.left << ", " << box.top << ")";
                out.push_back(line.str());
            }
        }
    }
    return out;
}

using Print = std::function<CommandOutcome(ArchingDocument&, test::ScriptedDialogs&)>;

CommandOutcome printMap(ArchingDocument& doc, test::ScriptedDialogs& dialogs) {
    PlateMapBuild built = buildPlateMap(doc, 1.0);
    if (!built.map) {
        ADD_FAILURE() << built.message;
        return CommandOutcome::Stopped;
    }
    return printPlateMap(*built.map, doc.machineSettings(), dialogs);
}

CommandOutcome printCross(ArchingDocument& doc, test::ScriptedDialogs& dialogs,
                          CrossArchMode mode) {
    doc.setCrossArchMode(mode);
    return printCrossArches(doc, dialogs);
}

struct Design {
    const char* name;
    std::function<void(ArchingDocument&)> load;
};

void tallDesign(ArchingDocument& doc) {
    test::loadWorkedExample(doc);
    for (int slot = 0; slot < doc.rowCount(); ++slot) {
        doc.setRowText(slot, Column::ArchHeight, "60");
    }
}

// Every print of the worked example, the cello and a tall design on letter, A4 and A3, as the
// printer's sheets, with or without the check bars.
void forEveryPrint(
    bool checkBars,
    const std::function<void(const RectMm& area, const std::vector<Sheet>& sheets)>& check) {
    const Design designs[] = {{"worked example", test::loadWorkedExample},
                              {"cello", test::loadCelloPlate},
                              {"tall", tallDesign}};
    const std::pair<const char*, Print> prints[] = {
        {"cross", [](ArchingDocument& d,
                     test::ScriptedDialogs& g) { return printCross(d, g, CrossArchMode::Full); }},
        {"half", [](ArchingDocument& d,
                    test::ScriptedDialogs& g) { return printCross(d, g, CrossArchMode::Half); }},
        {"long",
         [](ArchingDocument& d, test::ScriptedDialogs& g) { return printLongArchCommand(d, g); }},
        {"map", printMap},
    };
    for (const Design& design : designs) {
        for (const auto& [printName, print] : prints) {
            ArchingDocument doc;
            design.load(doc);
            MachineSettings machine = doc.machineSettings();
            machine.printCheckBars = checkBars;
            doc.setMachineSettings(machine);
            for (PaperSize paper : {PaperSize::Letter, PaperSize::A4, PaperSize::A3}) {
                SCOPED_TRACE(std::string(design.name) + ", " + printName + ", " +
                             std::string(paperName(paper)));
                test::ScriptedDialogs dialogs;
                const RectMm area = printableArea(paper);
                dialogs.printerWidthMm = area.width;
                dialogs.printerHeightMm = area.height;
                dialogs.printerPaper = paper;
                if (print(doc, dialogs) != CommandOutcome::Completed || !dialogs.lastPrinter) {
                    // A long arch the paper cannot hold is refused before it is drawn.
                    EXPECT_STREQ(printName, "long");
                    check(area, {});
                    continue;
                }
                check(area, dialogs.lastPrinter->sheets());
            }
        }
    }
}

// Whether every line and text of the sheet lies on its printable area.
bool inside(const Sheet& sheet, const RectMm& area) {
    constexpr double kTolerance = 1e-4;  // single-precision coordinates
    const RectMm page{-kTolerance, -kTolerance, area.width + 2 * kTolerance,
                      area.height + 2 * kTolerance};
    return std::all_of(sheet.begin(), sheet.end(), [&](const RecordedCall& c) {
        if (c.op == RecordedCall::Op::Line) {
            return page.contains({std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::abs(c.x2 - c.x1),
                                  std::abs(c.y2 - c.y1)},
                                 0.0);
        }
        return c.op != RecordedCall::Op::Text || page.contains(textBody(c), 0.0);
    });
}

TEST(SheetClearance, NoTextRunsIntoATextOrALineOnAnySheetOfAnyPrint) {
    forEveryPrint(true, [](const RectMm& area, const std::vector<Sheet>& sheets) {
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            EXPECT_TRUE(inside(sheets[s], area)) << "sheet " << s + 1;
            const std::vector<std::string> found = clashes(sheets[s]);
            for (std::size_t k = 0; k < found.size() && k < 5; ++k) {
                ADD_FAILURE() << "sheet " << s + 1 << ": " << found[k];
            }
            EXPECT_TRUE(found.empty()) << found.size() << " clashes on sheet " << s + 1;
        }
    });
}

// The check bars' captions on a sheet: a metric caption for each of the two metric bars, an
// inch caption for the inch bar.
bool carriesCheckBars(const Sheet& sheet) {
    int metric = 0;
    int inch = 0;
    for (const RecordedCall& c : sheet) {
        if (c.op == RecordedCall::Op::Text && c.points == kCheckBarFont.points) {
            metric += c.text.ends_with(" mm") ? 1 : 0;
            inch += c.text.ends_with(" in") ? 1 : 0;
        }
    }
    return metric >= 2 && inch >= 1;
}

// Regression: the dense middle sheets of a tiled plate map had no room for the bars and carried
// none. Every sheet checks its own scale, and the bars add no sheet.
TEST(SheetClearance, EverySheetCarriesCheckBarsAndTheyAddNoSheet) {
    std::vector<std::size_t> without;
    forEveryPrint(false, [&](const RectMm&, const std::vector<Sheet>& sheets) {
        without.push_back(sheets.size());
    });
    std::size_t k = 0;
    forEveryPrint(true, [&](const RectMm&, const std::vector<Sheet>& sheets) {
        ASSERT_LT(k, without.size());
        EXPECT_EQ(sheets.size(), without[k++]);
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            EXPECT_TRUE(carriesCheckBars(sheets[s]))
                << "sheet " << s + 1 << " of " << sheets.size();
        }
    });
}

}  // namespace
}  // namespace quorvel
