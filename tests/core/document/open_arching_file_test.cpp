// The reader's report, and the window's way of showing it.
#include "document/open_arching_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/arching_file.h"
#include "support/file_test_support.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

using test::fixture;
using test::readBytes;
using test::ScriptedDialogs;
using test::TempFolder;
using test::writeBytes;

// The worked example with its lower corner moved onto the lower bout's position.
std::string unorderedDesign() {
    std::string bytes = readBytes(fixture("worked_example.arh"));
    // The quotes are part of the search, so 120 inside a longer number is not hit, and 5 is the
    // length of the quoted item. Only the first match changes. If the fixture no longer held
    // "120", find would return npos and replace would throw.
    bytes.replace(bytes.find("\"120\""), 5, "\"62\"");
    return bytes;
}

// One row describes both what lies on disk and what reading it must report, so the reader's test
// and the window's test run over the same files.
struct ReportCase {
    const char* name;
    std::string bytes;  // the file's content; a folder stands there when `folder`
    bool folder;
    ReadOutcome outcome;
    std::string message;  // "PATH" stands for the file's path
    bool stationsRise;
};

// The window's test pairs these rows by index with its own list of shown messages, so a row added,
// moved or removed here needs the same change there.
std::vector<ReportCase> reportCases() {
    return {
        {"worked example", readBytes(fixture("worked_example.arh")), false, ReadOutcome::Filled, "",
         true},
        {"stations out of order", unorderedDesign(), false, ReadOutcome::Filled, "", false},
        {"no such file", "", false, ReadOutcome::NotFound, "PATH not found", true},
        {"no item", "  ", false, ReadOutcome::Incompatible, kIncompatibleFileMessage, true},
        {"a folder", "", true, ReadOutcome::Failed, "error is  52 PATH is a folder, not a file",
         true},
        {"a word for the flag", "yes\r\n" + std::string(53 * 2, ','), false, ReadOutcome::Failed,
         "error is  13 Type mismatch", true},
    };
}

// Puts on disk what the case describes and returns its path. For NotFound nothing is made, so the
// path names a missing file. The path is only good while the TempFolder lives.
std::string pathFor(const TempFolder& folder, const ReportCase& c) {
    const std::string path = folder.file("d.arh");
    if (c.folder) {
        std::filesystem::create_directory(path);
    } else if (c.outcome != ReadOutcome::NotFound) {
        writeBytes(path, c.bytes);
    }
    return path;
}

// The temporary path is known only at run time, so the four letters PATH are swapped for it here.
// A message without them comes back unchanged.
std::string expectedMessage(const ReportCase& c, const std::string& path) {
    std::string message = c.message;
    if (const std::size_t at = message.find("PATH"); at != std::string::npos) {
        message.replace(at, 4, path);
    }
    return message;
}

TEST(ReadReport, NamesTheClassAndTheMessageOfEachEnding) {
    for (const ReportCase& c : reportCases()) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = pathFor(folder, c);
        ArchingDocument doc;
        const ReadReport report = readArchingFile(doc, path, ShortFile::LeaveAsIs);
        EXPECT_EQ(report.outcome, c.outcome);
        EXPECT_EQ(report.filled(), c.outcome == ReadOutcome::Filled);
        EXPECT_EQ(report.message, expectedMessage(c, path));
        // Only the filled design with stations out of order reports false. An ending that fills
        // nothing leaves this true, so no station message follows a failed read.
        EXPECT_EQ(report.stationsRise, c.stationsRise);
    }
}

// Records what the document showed while each message stood on the screen.
class WitnessDialogs final : public Dialogs {
  public:
    explicit WitnessDialogs(const ArchingDocument& doc) : doc_(doc) {}
    std::vector<std::string> seen;  // "reveal", or a message with the title behind it

    // The title field is read at the moment of the call, so the recorded text tells whether the
    // document still held its old values or already the new ones.
    void message(const std::string& text, const std::string&) override {
        seen.push_back(text + " | " + doc_.text(Field::DesignTitle));
    }
    void revealMainWindow() override { seen.push_back("reveal"); }
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    std::string inputBox(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::optional<std::string> chooseFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::unique_ptr<DrawingSurface> choosePrinter() override { return nullptr; }

  private:
    // Must be the very document handed to openArchingFile, and must outlive this object, since the
    // title is read through the reference at each message.
    const ArchingDocument& doc_;
};

TEST(OpenArchingFile, ShowsTheReportInTheWindowsOrder) {
    // Row i belongs to row i of reportCases(). " | Sample" means the file's values were already in
    // the document when the message came, " | Before" that they were not.
    const std::vector<std::vector<std::string>> shown = {
        {},
        {"reveal", std::string(kStationsOutOfOrderMessage) + " | Sample"},
        {"PATH not found | Before"},
        // The message stands over the old values; the document is cleared after it.
        {std::string(kIncompatibleFileMessage) + " | Before"},
        {"error is  52 PATH is a folder, not a file | Before"},
        {"error is  13 Type mismatch | Before"},
    };
    const std::vector<ReportCase> cases = reportCases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ReportCase& c = cases[i];
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = pathFor(folder, c);
        ArchingDocument doc;
        // A title that no case's file holds, so an untouched document can be told from a filled
        // one.
        doc.setText(Field::DesignTitle, "Before");
        WitnessDialogs dialogs(doc);
        EXPECT_EQ(openArchingFile(doc, path, dialogs).outcome, c.outcome);
        std::vector<std::string> expected = shown[i];
        for (std::string& text : expected) {
            if (const std::size_t at = text.find("PATH"); at != std::string::npos) {
                text.replace(at, 4, path);
            }
        }
        EXPECT_EQ(dialogs.seen, expected);
        // The recorded message still saw "Before", so finding the new title after the call proves
        // that the clearing came second.
        if (c.outcome == ReadOutcome::Incompatible) {
            EXPECT_EQ(doc.text(Field::DesignTitle), "No Data Present");
        }
    }
}

TEST(OpenArchingFile, StationCheckRevealsTheWindowBeforeItsMessage) {
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    checkStations(doc, dialogs);  // every position parses as 0
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{kStationsOutOfOrderMessage});
    EXPECT_EQ(dialogs.reveals, 1);
    // The same dialogs object is kept, so the single message counted at the end is the earlier
    // one: neither opening the good design nor checking it again may add another.
    openArchingFile(doc, fixture("worked_example.arh"), dialogs);
    checkStations(doc, dialogs);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

}  // namespace
}  // namespace quorvel
