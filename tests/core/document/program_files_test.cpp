// Start-up and Exit on a temporary program folder: the settings file, Dirfile.ini, arching-files.
#include "document/program_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "document/arching_file.h"
#include "document/open_arching_file.h"
#include "support/file_test_support.h"
#include "support/scripted_dialogs.h"
#include "support/system_facts.h"

namespace quorvel {
namespace {

using test::fixture;
using test::readBytes;
using test::ScriptedDialogs;
using test::TempFolder;
using test::writeBytes;
namespace fs = std::filesystem;

// Compares spelling only: the folder "some/home" need not exist. The expected paths are built with
// fs::path, so they carry the separator of the system the test runs on.
TEST(ProgramFolder, PathsLieInTheProgramFolder) {
    const fs::path home = fs::path("some") / "home";
    EXPECT_EQ(settingsPath(home.string()), (home / "quorvel.par").string());
    EXPECT_EQ(dirFilePath(home.string()), (home / "Dirfile.ini").string());
    EXPECT_EQ(archingFilesFolder(home.string()), (home / "arching-files").string());
}

// With no settings file the positions stay empty and read as 0, so they do not rise and the
// station message follows the not-found one. The arching-files folder is made on the way.
TEST(ProgramFolder, FirstStartWithoutFilesShowsNotFoundThenTheStationMessage) {
    TempFolder home;
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    loadProgramFolder(doc, home.path().string(), dialogs);
    EXPECT_TRUE(fs::is_directory(home.path() / "arching-files"));
    EXPECT_EQ(dialogs.messageTexts(),
              (std::vector<std::string>{settingsPath(home.path().string()) + " not found",
                                        kStationsOutOfOrderMessage}));
    // The not-found message does not reveal the window; the one reveal belongs to the station
    // message.
    EXPECT_EQ(dialogs.reveals, 1);
    // No Dirfile.ini: the program folder, without a message.
    EXPECT_EQ(doc.text(Field::ArchingFilesDir), home.path().string());
}

TEST(ProgramFolder, StartUpReadsTheSettingsAndTheFolderFromDirfile) {
    // A file without a byte-order mark is read as one item in Windows-1252: leading blanks are
    // skipped, a comma ends it, and byte E9 becomes the UTF-8 pair C3 A9. Only the first line
    // counts, so an empty one gives the program folder even when text follows.
    const struct {
        const char* name;
        std::string dirFile;
        std::string expected;  // empty: the program folder
    } cases[] = {
        {"plain path", "/data/violins\r\n", "/data/violins"},
        {"a comma cuts the path", "/data/Smith, J\r\n", "/data/Smith"},
        {"blanks before it skipped", "  /d\r\n", "/d"},
        {"Windows-1252", "/data/\xE9t\xE9\r\n", "/data/\xC3\xA9t\xC3\xA9"},
        {"empty first line", "\r\n/ignored\r\n", ""},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) {
        TempFolder home;
        // A good settings file keeps start-up quiet, so a message seen here could only come from
        // Dirfile.ini.
        fs::copy_file(fixture("worked_example.arh"), home.path() / "quorvel.par");
        writeBytes(home.path() / "Dirfile.ini", c.dirFile);
        ArchingDocument doc;
        ScriptedDialogs dialogs;
        loadProgramFolder(doc, home.path().string(), dialogs);
        EXPECT_TRUE(dialogs.messages.empty()) << c.name;
        EXPECT_EQ(doc.text(Field::DesignTitle), "Sample") << c.name;
        EXPECT_EQ(doc.text(Field::ArchingFilesDir),
                  c.expected.empty() ? home.path().string() : c.expected)
            << c.name;
    }
}

// A pipe as the settings file or Dirfile.ini froze start-up; a device fed it without end.
TEST(ProgramFolder, SettingsFilesThatAreNotFilesAreNamedAndStartUpGoesOn) {
    for (const char* name : {"quorvel.par", "Dirfile.ini"}) {
#ifdef _WIN32
        const char* kinds[] = {"folder"};  // Windows has no FIFOs or device files to try
#else
        const char* kinds[] = {"pipe", "folder", "device"};
#endif
        for (const char* kind : kinds) {
            SCOPED_TRACE(std::string(name) + " as a " + kind);
            TempFolder home;
            const fs::path path = home.path() / name;
            if (std::string(kind) == "pipe") {
                ASSERT_TRUE(test::makeFifo(path));
            } else if (std::string(kind) == "folder") {
                fs::create_directory(path);
            } else {
                // This device never reaches an end of file, so reading it to the end would never
                // return. Start-up has to look at what kind of thing the path is before it reads.
                fs::create_symlink("/dev/zero", path);
            }
            // When Dirfile.ini is the odd one, the settings file must be good, or a message about
            // the settings would come first and the check of the front message would fail.
            if (std::string(name) == "Dirfile.ini") {
                fs::copy_file(fixture("worked_example.arh"), home.path() / "quorvel.par");
            }
            ArchingDocument doc;
            ScriptedDialogs dialogs;
            loadProgramFolder(doc, home.path().string(), dialogs);
            const std::string named =
                "error is  52 " + path.string() + " is a " + kind + ", not a file";
            ASSERT_FALSE(dialogs.messages.empty());
            // Only the first message is compared: with quorvel.par unreadable, the document stays
            // without stations and the station message comes after it.
            EXPECT_EQ(dialogs.messages.front().text, named);
            EXPECT_EQ(doc.text(Field::ArchingFilesDir), home.path().string());
        }
    }
#ifdef _WIN32
    GTEST_SKIP() << "the folders were tried; Windows has no FIFOs or device files";
#endif
}

TEST(ProgramFolder, BadSettingsFileShowsTheStationMessageTwice) {
    TempFolder home;
    std::string bytes = readBytes(fixture("worked_example.arh"));
    // The lower corner moves from 120 to 50, so the stations no longer rise, yet the file can
    // still be read in full.
    bytes.replace(bytes.find("\"120\""), 5, "\"50\"");
    writeBytes(home.path() / "quorvel.par", bytes);
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    loadProgramFolder(doc, home.path().string(), dialogs);
    // The message comes once when the settings file is opened and once more from start-up's own
    // check. A first start without files shows it only once, because nothing was read.
    EXPECT_EQ(dialogs.messageTexts(),
              (std::vector<std::string>{kStationsOutOfOrderMessage, kStationsOutOfOrderMessage}));
}

TEST(ProgramFolder, DataFolderThatCannotBeMadeIsReportedAndStartUpGoesOn) {
    TempFolder home;
    // A regular file already has the name the folder needs, so making the folder fails for every
    // user, root included.
    writeBytes(home.path() / "arching-files", "a file in the way");
    fs::copy_file(fixture("worked_example.arh"), home.path() / "quorvel.par");
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    loadProgramFolder(doc, home.path().string(), dialogs);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // rfind with position 0 tests only the start of the text. The error number and the reason
    // after it are left open.
    EXPECT_EQ(dialogs.messages[0].text.rfind("error is  ", 0), 0u) << dialogs.messages[0].text;
    EXPECT_EQ(doc.text(Field::DesignTitle), "Sample");
}

TEST(ProgramFolder, ExitWritesBothFilesAndTheNextStartGetsTheSameDesign) {
    TempFolder home;
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    openArchingFile(doc, fixture("worked_example_extra.arh"), dialogs);
    doc.setText(Field::DesignTitle, "Cello top");
    doc.setText(Field::ArchingFilesDir, "/data/\xC3\xA9t\xC3\xA9");
    ASSERT_TRUE(writeExitFiles(doc, home.path().string(), dialogs));
    // The folder fits Windows-1252 and has no comma, quote or leading blank, so it is written in
    // the plain form: each é goes from the two bytes C3 A9 to the single byte E9.
    EXPECT_EQ(readBytes(home.path() / "Dirfile.ini"), "/data/\xE9t\xE9\r\n");

    // A fresh document, so whatever it holds after loading must have come from the two files. The
    // extra arch's index and draft values are compared too, since they also travel through the
    // settings file.
    ArchingDocument next;
    loadProgramFolder(next, home.path().string(), dialogs);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(test::tableTexts(next), test::tableTexts(doc));
    EXPECT_EQ(next.extraArchIndex(), 2);
    EXPECT_EQ(next.text(Field::DesignTitle), "Cello top");
    EXPECT_EQ(next.text(Field::ArchingFilesDir), doc.text(Field::ArchingFilesDir));
    EXPECT_EQ(next.extraDraft().values, doc.extraDraft().values);
}

// A folder outside Windows-1252 was written as "?"s, and one with a comma came back cut.
TEST(ProgramFolder, AnyFolderReadsBackFromDirfileExactly) {
    // The plain form is used only where reading it would give the same folder back. A letter
    // outside Windows-1252, a comma, leading blanks, a leading quote or text that would look like
    // the mark itself calls for the marked form.
    const struct {
        std::string folder;
        std::string bytes;  // empty: the marked form, UTF-8 after a byte-order mark
    } cases[] = {
        {"/data/violins", "/data/violins\r\n"},
        {"/data/\xC3\xA9t\xC3\xA9", "/data/\xE9t\xE9\r\n"},  // été, as older programs read it
        {"/home/\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9/designs", ""},
        {"/data/Smith, J", ""},
        {"  /data/lead", ""},
        {"\"/data/quoted\"", ""},
        {"C:\\Geigen\\\xCE\xA9, alt", ""},
        // Began with the mark's bytes in Windows-1252 ("\xC3\xAF\xC2\xBB\xC2\xBF" is "ï»¿") and
        // read back without them.
        {"\xC3\xAF\xC2\xBB\xC2\xBF/x", ""},
    };
    for (const auto& c : cases) {
        TempFolder home;
        ArchingDocument doc;
        ScriptedDialogs dialogs;
        // Exit also writes quorvel.par from this document. With the worked example in it, the next
        // start finds rising stations and shows no message, which is checked below.
        openArchingFile(doc, fixture("worked_example.arh"), dialogs);
        doc.setText(Field::ArchingFilesDir, c.folder);
        ASSERT_TRUE(writeExitFiles(doc, home.path().string(), dialogs)) << c.folder;
        EXPECT_EQ(readBytes(home.path() / "Dirfile.ini"),
                  c.bytes.empty() ? "\xEF\xBB\xBF" + c.folder + "\r\n" : c.bytes)
            << c.folder;
        ArchingDocument next;
        loadProgramFolder(next, home.path().string(), dialogs);
        EXPECT_TRUE(dialogs.messages.empty()) << c.folder;
        EXPECT_EQ(next.text(Field::ArchingFilesDir), c.folder);
    }
    // An older program's file whose quote is left open ended the folder in CR LF.
    {
        TempFolder home;
        writeBytes(home.path() / "Dirfile.ini", "\"C:\\Arc,x\r\n");
        ArchingDocument doc;
        ScriptedDialogs dialogs;
        loadProgramFolder(doc, home.path().string(), dialogs);
        // The opening quote is dropped and shields the comma, which would otherwise cut the folder
        // to "C:\Arc". The line end is not taken into the name.
        EXPECT_EQ(doc.text(Field::ArchingFilesDir), "C:\\Arc,x");
    }
    // A marked file: the whole first line, blanks and commas included; an empty one is none.
    const struct {
        std::string bytes;
        std::string folder;  // empty: the program folder
    } marked[] = {
        {"\xEF\xBB\xBF a, b \r\nnext\r\n", " a, b "},
        {"\xEF\xBB\xBF/x\ny", "/x"},
        {"\xEF\xBB\xBF/no line end", "/no line end"},
        {"\xEF\xBB\xBF\r\n/ignored\r\n", ""},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF" + std::string(40000, 'x') + "\r\n", ""},  // longer than any path
    };
    // Messages are not checked in this loop: the folder has no quorvel.par, so start-up reports
    // that as missing whatever Dirfile.ini holds.
    for (const auto& c : marked) {
        TempFolder home;
        writeBytes(home.path() / "Dirfile.ini", c.bytes);
        ArchingDocument doc;
        ScriptedDialogs dialogs;
        loadProgramFolder(doc, home.path().string(), dialogs);
        EXPECT_EQ(doc.text(Field::ArchingFilesDir),
                  c.folder.empty() ? home.path().string() : c.folder)
            << c.bytes.substr(0, 20);
    }
}

TEST(ProgramFolder, FailedExitIsReportedAndKeepsTheProgramRunning) {
    TempFolder folder;
    // An empty regular file, used below as if it were a folder in the path.
    writeBytes(folder.path() / "plain", "");
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    // A program folder under a regular file cannot hold files, whoever runs the program.
    EXPECT_FALSE(writeExitFiles(doc, (folder.path() / "plain" / "home").string(), dialogs));
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"error is  76 Path not found"});

    // A title the settings file cannot store: its reason is shown and nothing is written.
    for (const char* title : {"6\" model", "Omega \xCE\xA9"}) {
        // The dialogs object keeps what it was shown, so it is emptied before each title for the
        // count of one to mean this attempt alone.
        dialogs.messages.clear();
        doc.setText(Field::DesignTitle, title);
        EXPECT_FALSE(writeExitFiles(doc, folder.path().string(), dialogs));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text.rfind("error is  13 Title holds ", 0), 0u);
        // Neither file may exist, so the title has to be refused before the first write. Otherwise
        // a failed Exit could leave one file new and the other old.
        EXPECT_FALSE(fs::exists(folder.path() / "quorvel.par"));
        EXPECT_FALSE(fs::exists(folder.path() / "Dirfile.ini"));
    }

    // Some processes, such as those run as root, can write whatever the permission bits say. The
    // failure expected below cannot be brought about there.
    if (!test::readOnlyFoldersHold()) {
        GTEST_SKIP() << "this process writes into a read-only folder";
    }
    dialogs.messages.clear();
    // Back to a title that can be stored, so the folder's permissions are the only thing left to
    // stop the write.
    doc.setText(Field::DesignTitle, "Sample");
    // Read and search rights stay, so the folder can still be entered and listed but no file can
    // be made in it. That gives error 70, where the path through a regular file above gave 76.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(writeExitFiles(doc, folder.path().string(), dialogs));
    EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{"error is  70 Permission denied"});
}

}  // namespace
}  // namespace quorvel
