// quorvel.ini: this machine's printer corrections and remembered files, read leniently and
// written whole at Exit beside the other two files.
#include "document/machine_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "document/program_files.h"
#include "support/file_test_support.h"
#include "support/scripted_dialogs.h"

namespace quorvel {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;
namespace fs = std::filesystem;

// Checks the settings text in both directions, from parseMachineSettings and formatMachineSettings
// on strings up to the file that writeExitFiles leaves and loadProgramFolder picks up. Whatever
// cannot be read falls back to the default of that setting without a message, so many tests
// compare with a default-built MachineSettings. Printer corrections also go through
// readPrinterCorrection, which must agree with the file reader.
TEST(MachineSettings, WrittenTextReadsBackExactly) {
    MachineSettings settings;
    // This quotient has no short decimal form, so the text must carry enough digits to give back
    // the identical double; the comparison below allows no tolerance.
    settings.printerCorrectionX = 100.0 / 100.5;
    settings.printerCorrectionY = 1.004016;
    settings.printCheckBars = false;
    settings.measuredArchesFile = "/home/\xD0\x94/plates/strad, 1715.csv";
    // The value itself holds equals signs, so only the first one on a line may separate key from
    // value.
    settings.plateOutlineFile = "C:\\outlines\\=cello=.svg";
    // A key the program does not know must survive being read and written again.
    settings.otherEntries = {{"later_setting", "kept as it was"}};
    settings.windowPlaces = {{"help", {-1280, 40, 768, 900}}, {"plate_map", {300, 200, 640, 480}}};
    EXPECT_EQ(parseMachineSettings(formatMachineSettings(settings)), settings);
    EXPECT_EQ(parseMachineSettings(formatMachineSettings(MachineSettings{})), MachineSettings{});
}

TEST(MachineSettings, DamagedValuesKeepTheirDefaultsSilently) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not key=value lines", "garbage\n\x01\x02\x03\nno equals sign"},
        {"a factor that is no number", "printer_correction_x=abc\nprinter_correction_y=1.0.1"},
        {"a factor with trailing text", "printer_correction_x=1.01mm"},
        {"factors out of 0.9 .. 1.1", "printer_correction_x=0.5\nprinter_correction_y=1.2"},
        {"not finite", "printer_correction_x=nan\nprinter_correction_y=inf"},
        {"a flag that is neither true nor false", "print_check_bars=yes"},
        {"a comment", "# printer_correction_x=1.05"},
    };
    for (const auto& c : cases) {
        const MachineSettings read = parseMachineSettings(c.text);
        // These are the defaults, so each bad line has to leave both factors at 1.0 and the flag
        // true.
        EXPECT_EQ(read.printerCorrectionX, 1.0) << c.name;
        EXPECT_EQ(read.printerCorrectionY, 1.0) << c.name;
        EXPECT_TRUE(read.printCheckBars) << c.name;
    }
}

// A correction written "1,01" in quorvel.ini was ignored while the options took it.
TEST(MachineSettings, ACorrectionReadsAsTheOptionsReadIt) {
    struct Case {
        const char* text;
        std::optional<double> factor;
    };
    // Point and comma both mark decimals, and blanks are dropped around the number but not inside
    // it. "1,2" is a proper number, 1.2, yet is refused for lying outside 0.9 to 1.1.
    const Case cases[] = {
        {"1.01", 1.01},          {"1,01", 1.01},
        {" 0,995 ", 0.995},      {"1", 1.0},
        {"1,0,1", std::nullopt}, {"1.01mm", std::nullopt},
        {"1. 01", std::nullopt}, {"", std::nullopt},
        {"1,2", std::nullopt},   {"x", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readPrinterCorrection(c.text), c.factor) << c.text;
        // The same text goes through the file reader, where a refused correction shows as the
        // default 1.0.
        const MachineSettings read =
            parseMachineSettings(std::string("printer_correction_y=") + c.text);
        EXPECT_EQ(read.printerCorrectionY, c.factor.value_or(1.0)) << c.text;
    }
}

// A window's place: four whole numbers, the size positive; any other value is no place, and the
// window opens centred.
TEST(MachineSettings, AWindowPlaceReadsOnlyAsFourWholeNumbers) {
    struct Case {
        const char* line;
        std::optional<WindowPlace> place;
    };
    // A negative position is allowed, but a size of 0 or -760 is not. 99999999999 is more than a
    // 32-bit int can hold, so it must be refused and not wrapped round.
    const Case cases[] = {
        {"window_place_help=120,-80,760,900", WindowPlace{120, -80, 760, 900}},
        {"window_place_help=120,80,760", std::nullopt},
        {"window_place_help=120,80,760,900,5", std::nullopt},
        {"window_place_help=120,80,0,900", std::nullopt},
        {"window_place_help=120,80,-760,900", std::nullopt},
        {"window_place_help=1.5,80,760,900", std::nullopt},
        {"window_place_help=120, 80,760,900", std::nullopt},
        {"window_place_help=99999999999,80,760,900", std::nullopt},
        {"window_place_help=", std::nullopt},
    };
    for (const Case& c : cases) {
        const MachineSettings read = parseMachineSettings(c.line);
        const auto it = read.windowPlaces.find("help");
        EXPECT_EQ(it == read.windowPlaces.end() ? std::nullopt : std::optional(it->second), c.place)
            << c.line;
        // A refused place must not be kept as an unknown entry either, or the bad line would be
        // written out again.
        EXPECT_TRUE(read.otherEntries.empty()) << c.line;
    }
}

TEST(MachineSettings, ReadsWhatAnEditorLeaves) {
    // The three bytes in front are the UTF-8 byte-order mark; left in place they would become part
    // of the first key. Blanks around the key, the equals sign and the value go too, as does the
    // carriage return.
    const MachineSettings read = parseMachineSettings(
        "\xEF\xBB\xBFprinter_correction_x = 0.995\r\n  print_check_bars=false  \r\n");
    EXPECT_EQ(read.printerCorrectionX, 0.995);
    EXPECT_FALSE(read.printCheckBars);
}

TEST(MachineSettings, MissingOrNotARegularFileGivesTheDefaults) {
    TempFolder folder;
    EXPECT_EQ(readMachineSettings((folder.path() / "quorvel.ini").string()), MachineSettings{});
    EXPECT_EQ(readMachineSettings(folder.path().string()), MachineSettings{});
    // Reading /dev/zero never reaches an end, so the kind of file has to be settled before its
    // content is read.
    EXPECT_EQ(readMachineSettings("/dev/zero"), MachineSettings{});
}

TEST(MachineSettings, ExitWritesThemAndTheNextStartReadsThem) {
    TempFolder home;
    test::ScriptedDialogs dialogs;
    ArchingDocument doc;
    MachineSettings settings;
    settings.printerCorrectionX = 0.995025;
    settings.printCheckBars = false;
    doc.setMachineSettings(settings);
    // ASSERT, because the checks below need the file this call writes.
    ASSERT_TRUE(writeExitFiles(doc, home.path().string(), dialogs));
    EXPECT_EQ(readBytes(home.path() / "quorvel.ini"), formatMachineSettings(settings));

    // A new document starts without these settings, so equality can only come from reading the
    // file.
    ArchingDocument next;
    loadProgramFolder(next, home.path().string(), dialogs);
    EXPECT_EQ(next.machineSettings(), settings);
}

TEST(MachineSettings, ADamagedFileAtStartUpSaysNothing) {
    TempFolder home;
    test::ScriptedDialogs dialogs;
    ArchingDocument reference;
    loadProgramFolder(reference, home.path().string(), dialogs);
    // Start-up may have messages of its own in this folder, so their number is taken as the
    // baseline instead of zero.
    const auto messagesWithout = dialogs.messages.size();

    writeBytes(home.path() / "quorvel.ini", std::string(5000, '\0'));
    // The same dialogs object collects across both loads, so it is emptied to count the second
    // load alone.
    dialogs.messages.clear();
    ArchingDocument doc;
    loadProgramFolder(doc, home.path().string(), dialogs);
    EXPECT_EQ(dialogs.messages.size(), messagesWithout);
    EXPECT_EQ(doc.machineSettings(), MachineSettings{});
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// A value holding a lone carriage return was read whole but written blank.
TEST(MachineSettingsText, ACarriageReturnEndsItsLineSoEveryValueWritesBack) {
    // The carriage return ends the value at "/a.csv", and "_x" becomes a line without an equals
    // sign. The value therefore holds no line break that writing it back would have to deal with.
    const MachineSettings read = parseMachineSettings("measured_arches_file=/a.csv\r_x\n");
    EXPECT_EQ(read.measuredArchesFile, "/a.csv");
    EXPECT_EQ(parseMachineSettings(formatMachineSettings(read)), read);
}

}  // namespace
}  // namespace quorvel
