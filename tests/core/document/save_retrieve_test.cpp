// The save and retrieve commands against scripted file dialogs.
#include "document/save_retrieve.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/arching_file.h"
#include "document/open_arching_file.h"
#include "document/platform.h"
#include "document/program_files.h"
#include "support/file_test_support.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

using test::fixture;
using test::readBytes;
using test::ScriptedDialogs;
using test::TempFolder;
using test::writeBytes;
namespace fs = std::filesystem;

// Each case builds its own session, so files, titles and scripted answers do not leak from one
// case to the next. The members are built before the constructor body runs, which is why the body
// can already use the folder, the document and the dialogs.
struct Session {
    TempFolder home;
    ArchingDocument doc;
    ScriptedDialogs dialogs;

    Session() {
        // The folder is made up front because fs::is_empty, which a case below calls on it, throws
        // for a path that does not exist.
        fs::create_directory(home.path() / "arching-files");
        openArchingFile(doc, fixture("worked_example.arh"), dialogs);
        // A title set by hand rather than read from the fixture, so a case can tell a title that
        // was kept from one that Save or Retrieve replaced.
        doc.setText(Field::DesignTitle, "Viola");
    }
    // The name goes from UTF-8 to a path and back, so the result can be compared as text with the
    // paths in the dialog requests and messages, also for names with accented letters.
    std::string file(const std::string& name) const {
        return pathToUtf8(home.path() / "arching-files" / pathFromUtf8(name));
    }
};

TEST(SaveRetrieve, DialogsProposeTheTitleInTheArchingFilesFolder) {
    Session s;
    // No answers are queued, so both dialogs count as cancelled. The requests are still recorded,
    // and they are what this case looks at.
    saveDesign(s.doc, s.dialogs, s.home.path().string());
    retrieveDesign(s.doc, s.dialogs, s.home.path().string());
    // Stops the case here when a request is missing, since the two references below would index
    // past the end.
    ASSERT_EQ(s.dialogs.fileRequests.size(), 2u);
    const FileDialogRequest& save = s.dialogs.fileRequests[0];
    const FileDialogRequest& open = s.dialogs.fileRequests[1];
    EXPECT_EQ(save.mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(save.proposedPath, s.file("Viola.arh"));
    EXPECT_TRUE(save.overwritePrompt);
    EXPECT_EQ(open.mode, FileDialogRequest::Mode::Open);
    // Save proposes the title with its suffix, Retrieve the bare title: "Viola.arh" against
    // "Viola".
    EXPECT_EQ(open.proposedPath, s.file("Viola"));
    EXPECT_TRUE(open.hideReadOnly);
    for (const FileDialogRequest& request : s.dialogs.fileRequests) {
        // The platform's own filters (both spellings are pinned with the platform rules).
        ASSERT_EQ(request.filters.size(), 3u);
        EXPECT_EQ(request.filters[0].pattern, archingFileFilters(nativePlatform())[0].pattern);
        EXPECT_EQ(request.filters[1].label, "Arching files(*.arh)");
        EXPECT_EQ(request.selectedFilter, 1);
    }
    // Both cancelled: nothing written, nothing shown, nothing changed.
    EXPECT_TRUE(s.dialogs.messages.empty());
    EXPECT_EQ(s.doc.text(Field::DesignTitle), "Viola");
    EXPECT_TRUE(fs::is_empty(s.home.path() / "arching-files"));
}

// The rule cuts the last four characters, whatever they are, and does not look for a suffix.
// "Sample" therefore becomes "Sa", and "Fine.arh.arh" loses one suffix and keeps the other.
// Characters are counted, not bytes: the accented name has nine characters in eleven bytes and
// keeps five characters. Four characters leave an empty title and the file is still written; three
// are too few, and nothing is written.
TEST(SaveRetrieve, SavedNameLessFourCharactersBecomesTheTitle) {
    const struct {
        const char* name;
        const char* title;  // nullptr: nothing written, the title stays
    } cases[] = {
        {"Sample.arh", "Sample"},
        {"Sample", "Sa"},
        {"Fine.arh.arh", "Fine.arh"},
        {"\xC3\x89t\xC3\xA9 1.arh", "\xC3\x89t\xC3\xA9 1"},
        {"abcd", ""},
        {"abc", nullptr},
    };
    for (const auto& c : cases) {
        Session s;
        s.dialogs.fileAnswers.push_back(s.file(c.name));
        saveDesign(s.doc, s.dialogs, s.home.path().string());
        // Holds for the name that is too short as well: that save is dropped without a message.
        EXPECT_TRUE(s.dialogs.messages.empty()) << c.name;
        if (c.title == nullptr) {
            EXPECT_FALSE(fs::exists(s.file(c.name))) << c.name;
            EXPECT_EQ(s.doc.text(Field::DesignTitle), "Viola") << c.name;
            // There is no file to read back in this case.
            continue;
        }
        EXPECT_EQ(s.doc.text(Field::DesignTitle), c.title) << c.name;
        // Reading the file into a fresh document shows that the new title went into the file and
        // not just into the open document, and that the table survived the trip.
        ArchingDocument back;
        openArchingFile(back, s.file(c.name), s.dialogs);
        EXPECT_EQ(back.text(Field::DesignTitle), c.title) << c.name;
        EXPECT_EQ(test::tableTexts(back), test::tableTexts(s.doc)) << c.name;
    }
}

TEST(SaveRetrieve, FailedSaveShowsNothingAndKeepsTitleAndOldFile) {
    Session s;
    // A folder in the file's place: the write fails, silently.
    const std::string taken = s.file("Taken.arh");
    // The inner folder keeps the outer one from being empty, so a plain remove or rename could not
    // clear it out of the way of the write.
    fs::create_directories(fs::path(taken) / "inside");
    s.dialogs.fileAnswers.push_back(taken);
    saveDesign(s.doc, s.dialogs, s.home.path().string());
    EXPECT_TRUE(s.dialogs.messages.empty());
    // The title may change only once the write has succeeded. Here the chosen name would have
    // given "Taken".
    EXPECT_EQ(s.doc.text(Field::DesignTitle), "Viola");
    EXPECT_TRUE(fs::is_directory(taken));
}

// A text the file cannot hold was refused in silence (a double quote) or saved as "?" (a
// character outside Windows-1252): the maker believed the design kept.
TEST(SaveRetrieve, UnstorableTextIsRefusedWithItsReasonAndNothingIsWritten) {
    // In the first two cases the bad text sits in a field. In the third the fields are fine and
    // the fault is in the title that the chosen file name would give, so the title has to be
    // checked before anything is written or taken over.
    const struct {
        const char* name;
        std::string plateLength;
        std::string savedName;
        std::string message;
    } cases[] = {
        {"double quote", "35\"6", "Sample.arh",
         "error is  13 Total Plate Length holds a double quote, which an arching file cannot "
         "store"},
        {"omega in a field", "356 \xCE\xA9", "Sample.arh",
         "error is  13 Total Plate Length holds \"\xCE\xA9\", which an arching file cannot store"},
        {"omega in the name", "356", "Omega \xCE\xA9.arh",
         "error is  13 Title holds \"\xCE\xA9\", which an arching file cannot store"},
    };
    for (const auto& c : cases) {
        Session s;
        const std::string path = s.file(c.savedName);
        // An older file under the chosen name makes a truncated or half-finished write visible:
        // its contents must still be "old" afterwards.
        writeBytes(path, "old");
        s.doc.setText(Field::PlateLength, c.plateLength);
        s.dialogs.fileAnswers.push_back(path);
        saveDesign(s.doc, s.dialogs, s.home.path().string());
        // Comparing the whole list also proves that a refused save shows exactly one message.
        EXPECT_EQ(s.dialogs.messageTexts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(s.doc.text(Field::DesignTitle), "Viola") << c.name;
        EXPECT_EQ(readBytes(path), "old") << c.name;
        // The listing must hold the old file alone, so a refused save may not leave a temporary
        // file beside it.
        EXPECT_EQ(test::namesIn(s.home.path() / "arching-files"),
                  std::vector<std::string>{c.savedName})
            << c.name;
    }
}

TEST(SaveRetrieve, RetrieveReadsTheChosenFileAndReportsAMissingOne) {
    Session s;
    s.dialogs.fileAnswers.push_back(fixture("worked_example_extra.arh"));
    retrieveDesign(s.doc, s.dialogs, s.home.path().string());
    EXPECT_TRUE(s.dialogs.messages.empty());
    EXPECT_EQ(s.doc.text(Field::DesignTitle), "Sample");
    EXPECT_TRUE(s.doc.extraArchPresent());

    // The name has no suffix, and the message repeats the path as chosen, without adding ".arh".
    s.dialogs.fileAnswers.push_back(s.file("Missing"));
    retrieveDesign(s.doc, s.dialogs, s.home.path().string());
    // One message in the list means the successful Retrieve above added none.
    EXPECT_EQ(s.dialogs.messageTexts(), std::vector<std::string>{s.file("Missing") + " not found"});
    // The document loaded before is still in place, so a missing file does not clear the open
    // design.
    EXPECT_TRUE(s.doc.extraArchPresent());
}

TEST(SaveRetrieve, RetrieveForgetsTheMeasuredArchesOfTheOldPlate) {
    Session s;
    // Both the points and the name of the file they came from are set, because a Retrieve has to
    // clear the two together. The printer correction is stored in the same settings and must
    // survive.
    s.doc.setMeasuredArches({{{"LB", 0.0, 16.0, 2}}});
    MachineSettings settings;
    settings.measuredArchesFile = "/plates/old.csv";
    settings.printerCorrectionX = 1.01;
    s.doc.setMachineSettings(settings);

    s.dialogs.fileAnswers.push_back(fixture("worked_example_extra.arh"));
    retrieveDesign(s.doc, s.dialogs, s.home.path().string());
    EXPECT_TRUE(s.doc.measuredArches().points.empty());
    EXPECT_EQ(s.doc.machineSettings().measuredArchesFile, "");
    EXPECT_EQ(s.doc.machineSettings().printerCorrectionX, 1.01);  // the printer's stays

    // A cancelled Retrieve changes nothing.
    s.doc.setMeasuredArches({{{"LB", 0.0, 16.0, 2}}});
    // The one queued answer was used up by the Retrieve above, so this dialog is cancelled. The
    // point had to be set again because that Retrieve cleared it.
    retrieveDesign(s.doc, s.dialogs, s.home.path().string());
    EXPECT_EQ(s.doc.measuredArches().points.size(), 1u);
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// The graduation travels with its design: saved beside it, retrieved with it, and no file for a
// design whose graduation was never changed.
TEST(SaveRetrieve, TheGraduationIsSavedAndRetrievedBesideItsDesign) {
    Session s;
    const std::string home = s.home.path().string();
    // Saved while the graduation is still the default, so this design gets no file of its own for
    // it.
    s.dialogs.fileAnswers.push_back(s.file("Top.arh"));
    saveDesign(s.doc, s.dialogs, home);
    EXPECT_FALSE(fs::exists(pathFromUtf8(s.file("Top.grad"))));

    // Differs from the top plate's default in the kind of plate and from the back's default in one
    // zone, so the last comparison covers both being restored.
    Graduation back = defaultGraduation(PlateKind::Back);
    back.target(Zone::Centre) = 4.5;
    s.doc.setGraduation(back);
    s.dialogs.fileAnswers.push_back(s.file("Back.arh"));
    saveDesign(s.doc, s.dialogs, home);
    EXPECT_TRUE(s.dialogs.messages.empty());
    // The graduation file takes the design's name with ".grad" in place of ".arh". The Retrieve of
    // "Back.arh" below depends on it, hence the assert.
    ASSERT_TRUE(fs::exists(pathFromUtf8(s.file("Back.grad"))));

    s.dialogs.fileAnswers.push_back(s.file("Top.arh"));
    retrieveDesign(s.doc, s.dialogs, home);
    // The document still held the back's graduation before this Retrieve. A design without a
    // graduation file must bring the default back, or it would take over the values of the design
    // opened before it.
    EXPECT_EQ(s.doc.graduation(), defaultGraduation(PlateKind::Top));
    s.dialogs.fileAnswers.push_back(s.file("Back.arh"));
    retrieveDesign(s.doc, s.dialogs, home);
    EXPECT_EQ(s.doc.graduation(), back);
    EXPECT_TRUE(s.dialogs.messages.empty());
}

}  // namespace
}  // namespace quorvel
