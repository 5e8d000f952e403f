// The platform rules, both spellings checked on any machine: Windows builds take these exact
// answers, so a wrong one here is a wrong Windows program.
#include "document/platform.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using enum Platform;

// A separator is added only if the folder does not already end with one the platform knows, and an
// existing one is left as spelled: "D:/plates/" keeps its slash on Windows.
TEST(PlatformPaths, JoinUsesOneSeparatorOfThePlatform) {
    struct Case {
        const char* folder;
        const char* name;
        Platform platform;
        const char* joined;
    };
    const Case cases[] = {
        {"C:\\Quorvel\\arching-files", "Top.arh", Windows, "C:\\Quorvel\\arching-files\\Top.arh"},
        {"C:\\", "Top.arh", Windows, "C:\\Top.arh"},
        {"D:/plates/", "Top.arh", Windows, "D:/plates/Top.arh"},
        {"/home/maker/arching-files", "Top.arh", Posix, "/home/maker/arching-files/Top.arh"},
        {"/", "Top.arh", Posix, "/Top.arh"},
        // A backslash is an ordinary character of a name on Linux.
        {"/home/maker\\", "Top.arh", Posix, "/home/maker\\/Top.arh"},
        // A title that looks like a path stays a name inside the folder.
        {"/home/maker", "/etc/passwd", Posix, "/home/maker//etc/passwd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(joinPath(c.folder, c.name, c.platform), c.joined) << c.folder;
    }
    // Windows takes both slashes as separators, and the last one here has index 6. On Posix the
    // backslashes are plain characters, so the second path has no separator and the answer is
    // npos.
    EXPECT_EQ(lastSeparator("C:\\a/b\\c", Windows), 6u);
    EXPECT_EQ(lastSeparator("C:\\a\\c", Posix), std::string::npos);
}

// The Windows rule covers forbidden characters, a trailing dot or blank, and device names in
// either case, with or without an extension: "con.bmp" is refused. "console.bmp" passes because
// the whole part before the dot must match.
TEST(PlatformPaths, WindowsRefusesNamesLinuxAccepts) {
    for (const char* name : {"top?.bmp", "a:b", "con.bmp", "LPT1", "top.", "top ", "a|b"}) {
        EXPECT_FALSE(isValidFileName(name, Windows)) << name;
        EXPECT_TRUE(isValidFileName(name, Posix)) << name;
    }
    // These three can never name a new file in a folder: the empty name is no name, and the dots
    // mean the folder itself and its parent.
    for (const char* name : {"", ".", ".."}) {
        EXPECT_FALSE(isValidFileName(name, Windows)) << name;
        EXPECT_FALSE(isValidFileName(name, Posix)) << name;
    }
    EXPECT_TRUE(isValidFileName("Top plate.bmp", Windows));
    EXPECT_TRUE(isValidFileName("console.bmp", Windows));
}

// Windows ignores the home folder and proposes a fixed folder on C:. Posix joins onto the home
// folder without doubling its slash, whether that is "/home/maker/" or the bare root.
TEST(PlatformPaths, BitmapProposalFollowsThePlatform) {
    EXPECT_EQ(proposedBitmapPath("Top plate", Windows, "/home/maker"),
              "C:\\QuorvelBitmaps\\Top plate.bmp");
    EXPECT_EQ(proposedBitmapPath("Top plate", Posix, "/home/maker/"),
              "/home/maker/QuorvelBitmaps/Top plate.bmp");
    EXPECT_EQ(proposedBitmapPath("Back", Posix, "/"), "/QuorvelBitmaps/Back.bmp");
}

TEST(PlatformFileDialog, AllFilesMatchesNamesWithoutADotOutsideWindows) {
    const auto windows = archingFileFilters(Windows);
    const auto posix = archingFileFilters(Posix);
    ASSERT_EQ(windows.size(), 3u);
    ASSERT_EQ(posix.size(), 3u);
    EXPECT_EQ(windows[0].label, "All Files (*.*)");
    EXPECT_EQ(windows[0].pattern, "*.*");
    EXPECT_EQ(posix[0].label, "All Files (*)");
    EXPECT_EQ(posix[0].pattern, "*");
    // Only the first filter differs by platform. The other two must keep the same text and the
    // same places in the list on both.
    for (const auto& filters : {windows, posix}) {
        EXPECT_EQ(filters[1].label, "Arching files(*.arh)");
        EXPECT_EQ(filters[1].pattern, "*.arh");
        EXPECT_EQ(filters[2].label, "Batch Files (*.bat)");
        EXPECT_EQ(filters[2].pattern, "*.bat");
    }
}

TEST(PlatformProgramFolder, PrecedenceAndWhereAnInstallKeepsUserData) {
    struct Case {
        const char* what;
        ProgramFolderFacts facts;
        Platform platform;
        const char* chosen;
    };
    // The facts stand in this order: folder from the option, folder from the variable, the
    // executable's folder, whether that is writable, whether the program is installed, and the
    // user data folder. An empty string means not given. In the last row the writable flag is true
    // but there is no executable folder to use, so the data folder wins.
    const Case cases[] = {
        {"option first", {"/opt", "/var", "/x", true, false, "/data"}, Posix, "/opt"},
        {"then the variable", {"", "/var", "/x", true, false, "/data"}, Posix, "/var"},
        {"portable and writable", {"", "", "/x", true, false, "/data"}, Posix, "/x"},
        {"portable, read-only", {"", "", "/x", false, false, "/data"}, Posix, "/data"},
        // Run as root, /usr/bin is writable: user data still never goes beside the program.
        {"installed, writable", {"", "", "/usr/bin", true, true, "/data"}, Posix, "/data"},
        {"Windows keeps its own folder",
         {"", "", "C:\\Q", true, true, "C:\\AppData"},
         Windows,
         "C:\\Q"},
        {"Windows, read-only",
         {"", "", "C:\\Q", false, false, "C:\\AppData"},
         Windows,
         "C:\\AppData"},
        {"no executable folder", {"", "", "", true, false, "/data"}, Posix, "/data"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseProgramFolder(c.facts, c.platform), c.chosen) << c.what;
    }
}

// On Posix the last part of the executable's folder is replaced by share/quorvel, with a trailing
// slash ignored: "/tmp/prefix/bin/" gives "/tmp/prefix/share/quorvel". On Windows the folder comes
// back unchanged.
TEST(PlatformProgramFolder, ShippedDataIsBesideBinOrBesideTheProgram) {
    EXPECT_EQ(installedDataFolder("/usr/bin", Posix), "/usr/share/quorvel");
    EXPECT_EQ(installedDataFolder("/tmp/prefix/bin/", Posix), "/tmp/prefix/share/quorvel");
    EXPECT_EQ(installedDataFolder("/bin", Posix), "/share/quorvel");
    EXPECT_EQ(installedDataFolder("C:\\Program Files\\Quorvel", Windows),
              "C:\\Program Files\\Quorvel");

    // The program folder first, repeats dropped, empty entries left out.
    const std::vector<std::string> posix{"/home/m/.local/share/quorvel", "/usr/share/quorvel",
                                         "/usr/bin"};
    const std::vector<std::string> buildTree{"/home/m/q", "/src/build/share/quorvel",
                                             "/src/build/src", "/usr/local/share/quorvel"};
    // "/usr/bin" leads to "/usr/share/quorvel", which is also the third argument, so it is listed
    // once. The executable's own folder comes after it.
    EXPECT_EQ(
        dataSearchFolders("/home/m/.local/share/quorvel", "/usr/bin", "/usr/share/quorvel", Posix),
        posix);
    const std::vector<std::string> windows{"C:\\Users\\m\\AppData\\Quorvel", "C:\\Q"};
    // On Windows the shipped data folder is the executable's folder, so "C:\Q" would appear twice
    // without the dropping of repeats. The empty third argument adds no entry.
    EXPECT_EQ(dataSearchFolders("C:\\Users\\m\\AppData\\Quorvel", "C:\\Q", "", Windows), windows);
}

}  // namespace
}  // namespace quorvel
