// Reading and writing quorvel.ini.
#include "document/machine_settings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "document/atomic_file.h"
#include "document/file_error.h"
#include "document/file_path.h"
#include "document/parse_number.h"
#include "document/regular_file.h"

namespace quorvel {
namespace {

// Turns key=value text into MachineSettings and back. Reading splits the text into lines, trims
// each key and value and hands them to apply, which fills the matching field or keeps an unknown
// entry aside; writing puts out the known fields first and then those entries. The keys below
// serve both directions, so a changed key no longer matches the lines in files already written.
// rewriteMachineSettings joins the two: it reads, lets the caller change the result and writes it
// back.
constexpr const char* kCorrectionX = "printer_correction_x";
constexpr const char* kCorrectionY = "printer_correction_y";
constexpr const char* kCheckBars = "print_check_bars";
constexpr const char* kMeasuredFile = "measured_arches_file";
constexpr const char* kOutlineFile = "plate_outline_file";
// One line for each recent design, the latest first.
constexpr const char* kRecentFile = "recent_file";
// One line for each window's place: window_place_help=120,80,760,900.
constexpr std::string_view kWindowPlace = "window_place_";
// A window larger than this is no window a screen shows.
constexpr int kMaxWindowExtent = 100000;
// A settings file is a few lines; anything larger is not one.
constexpr std::uintmax_t kMaxSettingsBytes = 64 * 1024;

// The result is a view into s and lives no longer than the text behind it. Text of nothing but
// blanks gives an empty view; the early return is needed because first is no position then.
std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Checked on reading and on writing alike, so that each window line written is recognised when
// read again.
bool validWindowName(std::string_view name) {
    return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == name.npos;
}

// Four whole numbers parted by commas; the size positive, nothing beyond a screen's reach.
std::optional<WindowPlace> readWindowPlace(std::string_view text) {
    int numbers[4] = {};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            // The comma must stand directly after the number, and from_chars skips no blanks, so
            // "120, 80,760,900" is refused.
            if (at == end || *at != ',') {
                return std::nullopt;
            }
            ++at;
        }
        const auto [next, ec] = std::from_chars(at, end, numbers[i]);
        // A number too big for int comes back as an error, so it is refused and not wrapped.
        // Negative values are let through here because x and y may be negative, as on a desktop
        // that reaches left of its origin; the size is tested after the loop.
        if (ec != std::errc() || numbers[i] < -kMaxWindowExtent || numbers[i] > kMaxWindowExtent) {
            return std::nullopt;
        }
        at = next;
    }
    // Text left over after the fourth number, as in "120,80,760,900,1", refuses the whole place.
    if (at != end || numbers[2] <= 0 || numbers[3] <= 0) {
        return std::nullopt;
    }
    return WindowPlace{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string windowPlaceText(const WindowPlace& place) {
    return std::to_string(place.x) + "," + std::to_string(place.y) + "," +
           std::to_string(place.width) + "," + std::to_string(place.height);
}

// A known key whose value does not read is dropped, and the field keeps what it had. When a key
// comes twice the last readable value wins, except recent_file, where each line adds one more
// file.
void apply(MachineSettings& settings, std::string_view key, std::string_view value) {
    if (key == kCorrectionX || key == kCorrectionY) {
        if (const auto factor = readPrinterCorrection(value)) {
            (key == kCorrectionX ? settings.printerCorrectionX : settings.printerCorrectionY) =
                *factor;
        }
    } else if (key == kCheckBars) {
        if (value == "true" || value == "false") {
            settings.printCheckBars = value == "true";
        }
    } else if (key == kMeasuredFile) {
        settings.measuredArchesFile = value;
    } else if (key == kOutlineFile) {
        settings.plateOutlineFile = value;
    } else if (key == kRecentFile) {
        // An empty recent file names no design. formatMachineSettings can write such a line for a
        // path that holds a line break, and it is dropped here.
        if (!value.empty()) {
            settings.recentFiles.emplace_back(value);
        }
    } else if (key.starts_with(kWindowPlace) && validWindowName(key.substr(kWindowPlace.size()))) {
        if (const auto place = readWindowPlace(value)) {
            settings.windowPlaces[std::string(key.substr(kWindowPlace.size()))] = *place;
        }
    } else {
        // A window_place_ key whose name fails validWindowName also lands here, so its line is
        // kept and written back.
        settings.otherEntries.emplace_back(key, value);
    }
}

// The shortest text that reads back as the same double.
std::string exactText(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // The fallback is "1", the factor that changes nothing.
    return ec == std::errc() ? std::string(buffer, end) : std::string("1");
}

}  // namespace

bool validPrinterCorrection(double factor) {
    // Both limits are allowed, and NaN fails both comparisons, so it is refused.
    return factor >= kMinPrinterCorrection && factor <= kMaxPrinterCorrection;
}

double roundedCorrection(double factor) {
    // For example, 1.0123456 becomes 1012345.6, rounds to 1012346 and gives 1.012346.
    return std::round(factor * 1e6) / 1e6;
}

std::optional<double> readPrinterCorrection(std::string_view text) {
    const std::string_view number = trimmed(text);
    const std::optional<std::string> pointed = withDecimalPoint(number);
    // When withDecimalPoint gives no text, the trimmed number goes on as it was typed, and the
    // next test decides.
    const std::string spelled = pointed ? *pointed : std::string(number);
    // The number must reach the end of the text; otherwise a value with something after it would
    // be read by its beginning alone.
    if (spelled.empty() || leadingNumberLength(spelled) != spelled.size()) {
        return std::nullopt;
    }
    const double factor = parseNumber(spelled);
    return validPrinterCorrection(factor) ? std::optional<double>(factor) : std::nullopt;
}

std::string machineSettingsPath(const std::string& home) {
    return pathToUtf8(pathFromUtf8(home) / "quorvel.ini");
}

MachineSettings parseMachineSettings(const std::string& text) {
    MachineSettings settings;
    std::string_view rest = text;
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") {
        rest.remove_prefix(3);  // a byte-order mark an editor may have added
    }
    while (!rest.empty()) {
        // A carriage return ends a line too: no value holds one, so every value writes back.
        const auto end = rest.find_first_of("\r\n");
        // With no line end left, end is npos and substr takes all that remains. CR LF gives an
        // empty line between its two characters, which is skipped for want of an equals sign.
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const auto equals = line.find('=');
        // Trimming first lets an indented # still mark a note.
        if (equals == std::string_view::npos || trimmed(line).starts_with('#')) {
            continue;
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        if (!key.empty()) {
            // Only the first equals sign splits the line, so a file path holding another one is
            // read whole.
            apply(settings, key, trimmed(line.substr(equals + 1)));
        }
    }
    return settings;
}

std::string formatMachineSettings(const MachineSettings& settings) {
    std::string text;
    const auto add = [&text](std::string_view key, std::string_view value) {
        // A value that would break its line is left out rather than written half.
        if (value.find_first_of("\r\n") != std::string_view::npos) {
            // The key is still written, with nothing after it; for the two file settings that
            // reads back as no file.
            value = {};
        }
        text.append(key).append("=").append(value).append("\r\n");
    };
    add(kCorrectionX, exactText(settings.printerCorrectionX));
    add(kCorrectionY, exactText(settings.printerCorrectionY));
    add(kCheckBars, settings.printCheckBars ? "true" : "false");
    add(kMeasuredFile, settings.measuredArchesFile);
    add(kOutlineFile, settings.plateOutlineFile);
    // The order of the list is the order of the lines, and apply appends as it reads, so the
    // latest file stays first.
    for (const std::string& path : settings.recentFiles) {
        add(kRecentFile, path);
    }
    for (const auto& [name, place] : settings.windowPlaces) {
        // Without this test a name outside the allowed letters would come back among otherEntries,
        // not as a window's place.
        if (validWindowName(name)) {
            add(std::string(kWindowPlace) + name, windowPlaceText(place));
        }
    }
    for (const auto& [key, value] : settings.otherEntries) {
        add(key, value);
    }
    return text;
}

MachineSettings readMachineSettings(const std::string& path) {
    // Only a regular file, read no further than a sensible size: a pipe would wait for ever, a
    // device or a growing file would never end.
    std::filebuf buffer;
    std::uintmax_t size = 0;
    try {
        size = openRegularFile(buffer, pathFromUtf8(path));
    } catch (const FileError&) {
        return {};
    }
    // Tested before the text is allocated, so the size of the file cannot set the memory used.
    if (size > kMaxSettingsBytes) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    // Fewer bytes than expected may arrive; the text is cut to those that did, or its tail would
    // be zero bytes.
    text.resize(static_cast<std::size_t>(
        buffer.sgetn(text.data(), static_cast<std::streamsize>(text.size()))));
    return parseMachineSettings(text);
}

void writeMachineSettings(const std::string& path, const MachineSettings& settings) {
    writeFileAtomically(path, formatMachineSettings(settings));
}

bool rewriteMachineSettings(const std::string& path,
                            const std::function<void(MachineSettings&)>& change) {
    // Reading just before the change brings in the file's current values and its unknown entries.
    // With no file there yet, the change starts from the defaults and the write creates one.
    MachineSettings onDisk = readMachineSettings(path);
    // This call stands outside the try, so an exception thrown by change reaches the caller and
    // nothing is written.
    change(onDisk);
    try {
        writeMachineSettings(path, onDisk);
    } catch (const FileError&) {
        return false;
    }
    return true;
}

}  // namespace quorvel
