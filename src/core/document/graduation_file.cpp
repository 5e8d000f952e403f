// Reading and writing the graduation file.
#include "document/graduation_file.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "document/atomic_file.h"
#include "document/file_error.h"
#include "document/file_path.h"
#include "document/regular_file.h"

namespace quorvel {
namespace {

// A graduation file is a dozen short lines; anything much larger is not one.
constexpr std::size_t kMostBytes = 64 * 1024;

// These keys are the file's own spelling, apart from the names zoneName shows: "c_bout" here,
// "C-bout" there. formatGraduation writes them and readEntry matches them, so changing one makes
// that line in files already written fail to read.
const char* keyOf(Zone z) {
    switch (z) {
        case Zone::Centre:
            return "centre";
        case Zone::Bouts:
            return "bouts";
        case Zone::CBout:
            return "c_bout";
        case Zone::Fluting:
            return "fluting";
        case Zone::Edge:
            return "edge";
    }
    return "";
}

// to_chars without a precision gives the shortest text that reads back as the same double, with a
// point whatever the locale: 0.6 becomes "0.6".
std::string shortText(double v) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// The number must fill the whole text: "2.5mm" stops at the m and gives nothing, and so does a
// value with a blank before it. from_chars also accepts "inf" and "nan", which the finite test
// turns away.
std::optional<double> readValue(std::string_view text) {
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    double v = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

// Stores one key=value entry in g. It returns false for an unknown key or a value that does not
// read, and then leaves g untouched, so the default set beforehand stays. Only the form of a
// number is judged here; its range is a matter for checkGraduationValues.
bool readEntry(Graduation& g, std::string_view key, std::string_view value) {
    if (key == "plate") {
        // parseGraduation splits at LF alone, so in a CR LF file the CR is still at the end of the
        // value.
        if (!value.empty() && value.back() == '\r') {
            value.remove_suffix(1);
        }
        if (value != "top" && value != "back") {
            return false;
        }
        g.kind = value == "back" ? PlateKind::Back : PlateKind::Top;
        return true;
    }
    const auto v = readValue(value);
    if (!v) {
        return false;
    }
    if (key == "density") {
        g.density = *v;
        return true;
    }
    if (key == "rib_band") {
        g.ribBand = *v;
        return true;
    }
    for (Zone z : kZones) {
        if (key == keyOf(z)) {
            g.target(z) = *v;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string graduationPathFor(const std::string& designPath) {
    // A dot counts as the start of an ending only after the last slash of either kind:
    // "Sample.arh" gives "Sample.grad", while "v1.2/Sample" keeps its folder's dot and gives
    // "v1.2/Sample.grad".
    const std::size_t slash = designPath.find_last_of("/\\");
    const std::size_t dot = designPath.find_last_of('.');
    const bool hasEnding = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasEnding ? designPath.substr(0, dot) : designPath) + ".grad";
}

std::string formatGraduation(const Graduation& g) {
    std::string text = "plate=";
    text += g.kind == PlateKind::Back ? "back" : "top";
    text += "\ndensity=" + shortText(g.density) + "\n";
    for (Zone z : kZones) {
        text += std::string(keyOf(z)) + "=" + shortText(g.target(z)) + "\n";
    }
    text += "rib_band=" + shortText(g.ribBand) + "\n";
    return text;
}

GraduationRead parseGraduation(const std::string& text) {
    GraduationRead read;
    // The plate's kind comes first, so that the other defaults are that kind's.
    Graduation values = defaultGraduation(PlateKind::Top);
    // The key is looked for only at the start of the text or straight after a line end, so a note
    // such as "# plate=back" does not choose the back's defaults.
    if (text.rfind("plate=back", 0) == 0 || text.find("\nplate=back") != std::string::npos) {
        values = defaultGraduation(PlateKind::Back);
    }
    std::size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line end. start then moves to one past the text's size, which
        // ends the loop.
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line == "\r" || line.front() == '#') {
            continue;  // blank lines and notes on where the figures come from
        }
        const std::size_t eq = line.find('=');
        // The test for a missing equals sign must come first, since eq is only usable as a
        // position when one was found. The split is at the first equals sign.
        if (eq == std::string_view::npos ||
            !readEntry(values, line.substr(0, eq), line.substr(eq + 1))) {
            // Blank lines and notes are counted as well, so the number is the one an editor shows.
            read.warnings.push_back("Line " + std::to_string(lineNumber) +
                                    " of the graduation file does not read; its default holds");
        }
    }
    read.graduation = values;
    // Set even when there are warnings: lines that did not read do not make the file count as
    // missing.
    read.found = true;
    return read;
}

GraduationRead readGraduationFile(const std::string& path) {
    GraduationRead read;
    read.graduation = defaultGraduation(PlateKind::Top);
    std::filebuf buffer;
    std::uintmax_t size = 0;
    try {
        size = openRegularFile(buffer, pathFromUtf8(path));
    } catch (const FileError& error) {
        // A design without a graduation file is the ordinary case, so it gives no warning; any
        // other failure does.
        if (error.number() != ErrorNumber::FileNotFound) {
            read.warnings.push_back("The graduation file does not read: " + errorMessage(error));
        }
        return read;
    }
    if (size > kMostBytes) {
        read.warnings.push_back("The graduation file is too large to be one");
        return read;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    // sgetn may deliver fewer bytes than the size taken at opening; cutting the text to what came
    // keeps zero bytes out of the parser.
    text.resize(static_cast<std::size_t>(
        buffer.sgetn(text.data(), static_cast<std::streamsize>(text.size()))));
    return parseGraduation(text);
}

void writeGraduationFile(const std::string& path, const Graduation& g) {
    writeFileAtomically(path, formatGraduation(g));
}

void writeGraduationBeside(const std::string& designPath, const Graduation& g) {
    const std::string path = graduationPathFor(designPath);
    std::error_code ignored;
    // The comparison covers every field, the kind included, so a back with a back's defaults is
    // still written. The error_code form of exists reports a failed lookup as false instead of
    // throwing.
    if (g == defaultGraduation(PlateKind::Top) &&
        !std::filesystem::exists(pathFromUtf8(path), ignored)) {
        return;
    }
    writeGraduationFile(path, g);
}

}  // namespace quorvel
