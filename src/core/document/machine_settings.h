// The settings of this machine and its printer, not of a design: quorvel.ini in the program
// folder, UTF-8 key=value lines. The arching file never holds them.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {

// A correction factor outside this range is a measuring mistake, not a printer.
inline constexpr double kMinPrinterCorrection = 0.9;
inline constexpr double kMaxPrinterCorrection = 1.1;

// Where the maker left one of the program's windows: its inner area (inside the caption and the
// border) on the desktop, in the window system's pixels.
struct WindowPlace {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPlace&) const = default;
};

struct MachineSettings {
    // Factors along the printed page's width (X) and height (Y), as the page is read.
    double printerCorrectionX = 1.0;
    double printerCorrectionY = 1.0;
    bool printCheckBars = true;
    // The last files the measured-arches dialog and the plate map used; empty for none.
    std::string measuredArchesFile;
    std::string plateOutlineFile;
    // The designs saved or retrieved last, the latest first.
    std::vector<std::string> recentFiles;
    // The windows' places, by the window's name ("help", "plate_map").
    std::map<std::string, WindowPlace> windowPlaces;
    // Lines of a newer version, kept as they were so that writing loses nothing.
    std::vector<std::pair<std::string, std::string>> otherEntries;

    bool operator==(const MachineSettings&) const = default;
};

bool validPrinterCorrection(double factor);
// Factors are held to six decimals, as the options show them.
double roundedCorrection(double factor);
// The one reader of a printer correction factor, for the options, quorvel.ini and each factor
// of --correction: one decimal number with a point or a decimal comma ("1.01", "1,01"), blanks
// around it allowed; nothing for any other text, or for a factor no printer could need.
std::optional<double> readPrinterCorrection(std::string_view text);

// quorvel.ini in the program folder `home`.
std::string machineSettingsPath(const std::string& home);

// The settings a file's text holds; any line or value that does not read keeps its default.
MachineSettings parseMachineSettings(const std::string& text);
std::string formatMachineSettings(const MachineSettings& settings);

// Missing, unreadable or damaged: the defaults, and nothing is said.
MachineSettings readMachineSettings(const std::string& path);
// Atomic; throws FileError on failure, leaving the old file whole.
void writeMachineSettings(const std::string& path, const MachineSettings& settings);
// Reads the file, lets change alter what it holds and writes it back, so that every value the
// change leaves keeps what the file had; false when the write failed (the file stays whole).
bool rewriteMachineSettings(const std::string& path,
                            const std::function<void(MachineSettings&)>& change);

}  // namespace quorvel
