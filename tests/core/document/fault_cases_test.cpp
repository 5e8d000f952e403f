// Faults from outside: a full disk, a vanished folder, damaged settings, huge files. Nothing the
// user had is lost and start-up always goes on.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/arching_file.h"
#include "document/open_arching_file.h"
#include "document/program_files.h"
#include "document/save_retrieve.h"
#include "support/file_test_support.h"
#include "support/scripted_dialogs.h"
#include "support/system_facts.h"

namespace quorvel {
namespace {

using test::fixture;
using test::peakMemoryKb;
using test::readBytes;
using test::ScriptedDialogs;
using test::TempFolder;
using test::writeBytes;
namespace fs = std::filesystem;

TEST(FaultCases, DiskFullDuringSaveKeepsTheOldFileAndTheTitle) {
    TempFolder home;
    fs::create_directories(home.path() / "arching-files");
    const std::string target = (home.path() / "arching-files" / "Sample.arh").string();
    const std::string old = readBytes(fixture("worked_example.arh"));
    writeBytes(target, old);

    ArchingDocument doc;
    ScriptedDialogs dialogs;
    openArchingFile(doc, fixture("worked_example.arh"), dialogs);
    doc.setText(Field::DesignTitle, "Before");
    doc.setRowText(0, Column::ArchHeight, "17");
    dialogs.fileAnswers.push_back(target);
    {
        const test::FileSizeLimit diskFull(100);  // the 54 lines need more than 100 bytes
        if (!diskFull.applied()) {
            GTEST_SKIP() << "this system cannot limit the size of a file";
        }
        saveDesign(doc, dialogs, home.path().string());
    }
    EXPECT_EQ(readBytes(target), old);
    EXPECT_EQ(doc.text(Field::DesignTitle), "Before");
    EXPECT_EQ(test::namesIn(home.path() / "arching-files"), std::vector<std::string>{"Sample.arh"});
}

TEST(FaultCases, FolderGoneBeforeTheSaveWritesNothingAndKeepsTheTitle) {
    TempFolder home;
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    doc.setText(Field::DesignTitle, "Before");
    dialogs.fileAnswers.push_back((home.path() / "removed" / "Sample.arh").string());
    saveDesign(doc, dialogs, home.path().string());
    EXPECT_EQ(doc.text(Field::DesignTitle), "Before");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(fs::exists(home.path() / "removed"));
}

TEST(FaultCases, DamagedSettingsFileGivesAMessageAndStartUpGoesOn) {
    const struct {
        const char* name;
        std::string firstMessage;  // then the station check's message
    } cases[] = {
        {"a folder", "is a folder, not a file"},
        {"binary garbage", "error is  13 Type mismatch"},
    };
    for (const auto& c : cases) {
        TempFolder home;
        const fs::path settings = home.path() / "quorvel.par";
        std::vector<std::string> expected = {c.firstMessage, kStationsOutOfOrderMessage};
        if (std::string(c.name) == "a folder") {
            fs::create_directory(settings);
            expected.front() = "error is  52 " + settings.string() + " " + c.firstMessage;
        } else {
            std::string garbage;
            for (int i = 0; i < 4096; ++i) {
                garbage.push_back(static_cast<char>((i * 131 + 7) % 256));
            }
            writeBytes(settings, garbage);
        }
        ArchingDocument doc;
        ScriptedDialogs dialogs;
        loadProgramFolder(doc, home.path().string(), dialogs);
        EXPECT_EQ(dialogs.messageTexts(), expected) << c.name;
        EXPECT_TRUE(fs::is_directory(home.path() / "arching-files")) << c.name;
        EXPECT_EQ(doc.text(Field::ArchingFilesDir), home.path().string()) << c.name;
    }
}

TEST(FaultCases, HugeFilesAreRefusedWithoutReadingThemIntoMemory) {
    TempFolder folder;
    const std::string tenMegabytes = "#TRUE#," + std::string(10 * 1024 * 1024, 'x');
    std::string millionItems;
    millionItems.reserve(2'000'000);
    for (int i = 0; i < 1'000'000; ++i) {
        millionItems += "1\n";
    }
    const struct {
        const char* name;
        const std::string& bytes;
        const char* message;
    } cases[] = {
        // Regression: the item landed in a text field, which took the window seconds and
        // hundreds of megabytes to lay out. No field holds more than 32,767 bytes.
        {"one 10 MB item after the flag", tenMegabytes, "error is  6 Overflow"},
        {"a million items", millionItems, "error is  6 Overflow"},
    };
    for (const auto& c : cases) {
        writeBytes(folder.file("huge.arh"), c.bytes);
        const long before = peakMemoryKb();
        ArchingDocument doc;
        ScriptedDialogs dialogs;
        openArchingFile(doc, folder.file("huge.arh"), dialogs);
        EXPECT_EQ(dialogs.messageTexts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(doc.row(0).text(Column::ArchPosition), "") << c.name;  // nothing was read
        // The file's size in memory several times over would show here.
        EXPECT_LT(peakMemoryKb() - before, 64 * 1024) << c.name;
    }

    // A Dirfile.ini of one huge line is no folder path: the program folder stands instead.
    writeBytes(folder.path() / "Dirfile.ini", std::string(100'000, 'd'));
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    loadProgramFolder(doc, folder.path().string(), dialogs);
    EXPECT_EQ(doc.text(Field::ArchingFilesDir), folder.path().string());
}

}  // namespace
}  // namespace quorvel
