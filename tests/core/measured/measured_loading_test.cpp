// Loading measured arches into the document: shown and remembered only when the whole file
// reads and fits the design.
#include "measured/measured_loading.h"

#include <gtest/gtest.h>

#include "support/file_test_support.h"
#include "support/worked_example_design.h"

namespace quorvel {
namespace {

using test::TempFolder;
using test::writeBytes;

TEST(MeasuredLoading, AFittingFileIsShownAndRemembered) {
    TempFolder folder;
    const auto path = (folder.path() / "plate.csv").string();
    writeBytes(path, "station,y_mm,height_mm\nLB,0,16.4\nLB,50,13\nLB,-50,13.1\n");
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    // An empty optional means success; otherwise it holds the message for the user.
    EXPECT_EQ(loadMeasuredArches(doc, path), std::nullopt);
    EXPECT_EQ(doc.measuredArches().points.size(), 3u);
    EXPECT_EQ(doc.machineSettings().measuredArchesFile, path);

    // The next start reads it again.
    ArchingDocument next;
    test::loadWorkedExample(next);
    // The settings carry the file's path, not its points. They must be in place before
    // reloadMeasuredArches, which takes the path from them.
    next.setMachineSettings(doc.machineSettings());
    reloadMeasuredArches(next);
    EXPECT_EQ(next.measuredArches().points.size(), 3u);
}

TEST(MeasuredLoading, ARefusedFileChangesNothing) {
    TempFolder folder;
    const auto path = (folder.path() / "plate.csv").string();
    ArchingDocument doc;
    test::loadWorkedExample(doc);
    // Points loaded earlier, for a station that none of the refused files mentions, so a partial
    // replacement would show at once.
    doc.setMeasuredArches({{{"UB", 0, 14, 2}, {"UB", 5, 14, 3}, {"UB", 10, 13.9, 4}}});
    const auto before = test::tableTexts(doc);
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"a bad line", "station,y_mm,height_mm\nLB,0,16\nLB,x,3\n",
         "Line 3 of the measured arches: \"x\" is not a number in millimetres"},
        {"an unknown station", "station,y_mm,height_mm\nXB,0,3\nLB,0,16\n",
         "Station XB (line 2) is not in the design"},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.text);
        EXPECT_EQ(loadMeasuredArches(doc, path).value_or(""), c.message) << c.name;
        EXPECT_EQ(doc.measuredArches().points.front().station, "UB") << c.name;
        EXPECT_EQ(doc.machineSettings().measuredArchesFile, "") << c.name;
        EXPECT_EQ(test::tableTexts(doc), before) << c.name;
    }

    // A remembered file that no longer loads is forgotten at start-up, without a word.
    MachineSettings settings;
    settings.measuredArchesFile = path;
    doc.setMachineSettings(settings);
    // The loop left the file with its last text, the unknown station, so this reload is refused.
    // The path is cleared, and the next start will not try the file again.
    reloadMeasuredArches(doc);
    EXPECT_EQ(doc.machineSettings().measuredArchesFile, "");
}

}  // namespace
}  // namespace quorvel
