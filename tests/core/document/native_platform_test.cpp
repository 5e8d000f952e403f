// The rules of the platform the tests run on, against its own file system and C library: the
// tables of platform_test.cpp spell both platforms out, and here the native answers must agree
// with what the system itself does. Cross-built for Windows, these run on Windows itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/arching_file.h"
#include "document/atomic_file.h"
#include "document/file_path.h"
#include "document/open_arching_file.h"
#include "document/platform.h"
#include "document/program_files.h"
#include "support/file_test_support.h"
#include "support/scripted_dialogs.h"
#include "text/windows1252.h"

namespace quorvel {
namespace {

using test::readBytes;
using test::ScriptedDialogs;
using test::TempFolder;
namespace fs = std::filesystem;

const Platform kNative = nativePlatform();

TEST(NativePlatform, IsTheSystemTheTestsRunOn) {
#ifdef _WIN32
    EXPECT_EQ(kNative, Platform::Windows);
#else
    EXPECT_EQ(kNative, Platform::Posix);
#endif
    EXPECT_EQ(preferredSeparator(kNative), static_cast<char>(fs::path::preferred_separator));
    EXPECT_TRUE(isPathSeparator(static_cast<char>(fs::path::preferred_separator), kNative));
}

// A joined path names the file std::filesystem names, and its last separator splits it there,
// whichever separator the folder already ends with.
TEST(NativePlatform, JoinedPathsNameTheRealFile) {
    TempFolder folder;
    const std::string base = pathToUtf8(folder.path());
    const std::string withSeparator = base + preferredSeparator(kNative);
    for (const std::string& start : {base, withSeparator, base + "/"}) {
        const std::string joined = joinPath(start, "Top plate.arh", kNative);
        writeFileAtomically(joined, "x");
        EXPECT_TRUE(fs::equivalent(pathFromUtf8(joined), folder.path() / "Top plate.arh"))
            << joined;
        const std::size_t cut = lastSeparator(joined, kNative);
        ASSERT_NE(cut, std::string::npos) << joined;
        EXPECT_EQ(joined.substr(cut + 1), "Top plate.arh");
        EXPECT_TRUE(fs::equivalent(pathFromUtf8(joined.substr(0, cut)), folder.path())) << joined;
        fs::remove(folder.path() / "Top plate.arh");
    }
}

// A name the rule accepts is created under exactly that name; one it refuses cannot be made,
// or the system would store it under another name (a trailing dot or blank dropped).
TEST(NativePlatform, FileNameRuleMatchesTheFileSystem) {
    // Reserved device names are left out (opening one opens the device), and so is a colon,
    // which names a stream of another file on Windows and hangs Wine.
    const char* names[] = {
        "Top plate.bmp", "console.bmp", "x.y.z", "\xC3\x89t\xC3\xA9.bmp",  // valid everywhere
        "top?.bmp",      "a|b",         "a<b",   "a*b",                    // not on Windows
        "top.",          "top ",
    };
    for (const char* name : names) {
        TempFolder folder;
        const bool valid = isValidFileName(name, kNative);
        const std::string path = joinPath(pathToUtf8(folder.path()), name, kNative);
        std::FILE* file = openFile(pathFromUtf8(path), "wb");
        if (file != nullptr) {
            std::fclose(file);
        }
        const std::vector<std::string> listed = test::namesIn(folder.path());
        const bool madeAsNamed = listed == std::vector<std::string>{name};
        EXPECT_EQ(madeAsNamed, valid) << name;
    }
}

TEST(NativePlatform, BitmapProposalIsAnAbsolutePathOfThisSystem) {
    TempFolder home;
    const fs::path proposal =
        pathFromUtf8(proposedBitmapPath("Top plate", kNative, pathToUtf8(home.path())));
    EXPECT_TRUE(proposal.is_absolute()) << pathToUtf8(proposal);
    EXPECT_EQ(proposal.filename(), fs::path("Top plate.bmp"));
    EXPECT_EQ(proposal.parent_path().filename(), fs::path("QuorvelBitmaps"));
    if (kNative == Platform::Windows) {
        EXPECT_EQ(proposal.root_name(), fs::path("C:"));
    } else {
        EXPECT_TRUE(fs::equivalent(proposal.parent_path().parent_path(), home.path()));
    }
}

// The program folder is always an absolute folder of this system, and on Windows the
// program's own folder when it can write there, installed or not.
TEST(NativePlatform, ProgramFolderRuleTakesThisSystemsFolders) {
    TempFolder folder;
    const std::string executable = pathToUtf8(folder.path() / "bin");
    const std::string data = pathToUtf8(folder.path() / "data");
    ProgramFolderFacts facts{"", "", executable, true, true, data};
    const std::string chosen = chooseProgramFolder(facts, kNative);
    EXPECT_TRUE(pathFromUtf8(chosen).is_absolute()) << chosen;
    EXPECT_EQ(chosen, kNative == Platform::Windows ? executable : data);
    EXPECT_EQ(installedDataFolder(executable, kNative),
              kNative == Platform::Windows ? executable
                                           : pathToUtf8(folder.path() / "share" / "quorvel"));
}

// Files are written in binary on every system: CR LF stays CR LF (no CR CR LF from a text
// mode), and the design reads back the same.
TEST(NativePlatform, DesignFilesAreWrittenWithCrLf) {
    TempFolder folder;
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(openArchingFile(doc, test::fixture("worked_example.arh"), dialogs).filled());
    const std::string path = joinPath(pathToUtf8(folder.path()), "Top.arh", kNative);
    writeArchingFile(doc, path, "Top");
    const std::string bytes = readBytes(pathFromUtf8(path));
    EXPECT_EQ(bytes.find("\r\r"), std::string::npos);
    EXPECT_EQ(bytes.substr(0, 8), "#FALSE#\r");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

// Dirfile.ini names a real folder of this system, read from the Windows-1252 form and from
// what Exit writes, and the next start finds the folder there.
TEST(NativePlatform, DirfileNamesARealFolder) {
    TempFolder home;
    const fs::path designs = home.path() / pathFromUtf8("\xC3\x89t\xC3\xA9 designs");
    fs::create_directory(designs);
    const auto startUp = [&] {
        ArchingDocument next;
        ScriptedDialogs dialogs;
        loadProgramFolder(next, pathToUtf8(home.path()), dialogs);
        EXPECT_TRUE(dialogs.messages.empty());
        return pathFromUtf8(next.text(Field::ArchingFilesDir));
    };
    test::writeBytes(home.path() / "quorvel.par", readBytes(test::fixture("worked_example.arh")));
    test::writeBytes(home.path() / "Dirfile.ini", utf8ToWindows1252(pathToUtf8(designs)) + "\r\n");
    EXPECT_TRUE(fs::equivalent(startUp(), designs));

    ArchingDocument doc;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(openArchingFile(doc, test::fixture("worked_example.arh"), dialogs).filled());
    doc.setText(Field::ArchingFilesDir, pathToUtf8(designs));
    fs::remove(home.path() / "Dirfile.ini");
    ASSERT_TRUE(writeExitFiles(doc, pathToUtf8(home.path()), dialogs));
    EXPECT_TRUE(fs::equivalent(startUp(), designs));
}

// A folder whose name Windows-1252 cannot hold: Exit writes Dirfile.ini as UTF-8 after its
// byte-order mark, and the next start finds the folder by that name.
TEST(NativePlatform, DirfileInUtf8NamesARealFolderOutsideTheCodePage) {
    TempFolder home;
    const fs::path designs =
        home.path() /
        pathFromUtf8("\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9, designs");
    fs::create_directory(designs);
    ArchingDocument doc;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(openArchingFile(doc, test::fixture("worked_example.arh"), dialogs).filled());
    doc.setText(Field::ArchingFilesDir, pathToUtf8(designs));
    ASSERT_TRUE(writeExitFiles(doc, pathToUtf8(home.path()), dialogs));
    EXPECT_EQ(readBytes(home.path() / "Dirfile.ini").substr(0, 3), "\xEF\xBB\xBF");

    test::writeBytes(home.path() / "Dirfile.ini", "\xEF\xBB\xBF" + pathToUtf8(designs) + "\r\n");
    ArchingDocument next;
    loadProgramFolder(next, pathToUtf8(home.path()), dialogs);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(fs::equivalent(pathFromUtf8(next.text(Field::ArchingFilesDir)), designs));
}

}  // namespace
}  // namespace quorvel
