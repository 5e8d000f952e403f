// Reading a maker's CSV files.
#include "document/csv_text.h"

#include <charconv>
#include <cmath>
#include <fstream>

#include "document/file_error.h"
#include "document/file_path.h"
#include "document/regular_file.h"

namespace quorvel {
namespace {

// A maker's measurements are a few hundred lines; a file far larger is not one.
constexpr std::uintmax_t kMaxCsvBytes = 4 * 1024 * 1024;

}  // namespace

std::string_view csvTrimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<CsvLine> csvLines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);  // the byte-order mark spreadsheets put before UTF-8
    }
    std::vector<CsvLine> lines;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = csvTrimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (!line.empty()) {
            lines.push_back({number, line});
        }
    }
    return lines;
}

std::vector<std::string_view> csvFields(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    while (true) {
        const auto end = line.find(separator);
        fields.push_back(csvTrimmed(line.substr(0, end)));
        if (end == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(end + 1);
    }
}

std::optional<char> csvHeaderSeparator(std::string_view line,
                                       const std::vector<std::string_view>& names) {
    for (const char separator : {',', ';'}) {
        if (csvFields(line, separator) == names) {
            return separator;
        }
    }
    return std::nullopt;
}

std::optional<double> csvNumber(std::string_view text, char separator) {
    std::string spelled(text);
    if (separator == ';') {
        for (char& c : spelled) {
            if (c == ',') {
                c = '.';  // a decimal comma, as spreadsheets in much of Europe write it
            }
        }
    }
    double value = 0.0;
    const char* end = spelled.data() + spelled.size();
    const auto [stop, ec] = std::from_chars(spelled.data(), end, value);
    if (spelled.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

CsvFileText readCsvFile(const std::string& path, const std::string& what) {
    // Only a regular file, and no further than its size when opened: a pipe would wait for
    // ever, a device or a growing file would never end.
    std::filebuf buffer;
    std::uintmax_t size = 0;
    try {
        size = openRegularFile(buffer, pathFromUtf8(path));
    } catch (const FileError& error) {
        const bool noFile = error.number() == ErrorNumber::FileNotFound ||
                            error.number() == ErrorNumber::BadFileName;
        return {std::nullopt, path + (noFile ? " is not a " + what + " file" : " cannot be read")};
    }
    if (size > kMaxCsvBytes) {
        return {std::nullopt, path + " is too large for a " + what + " file"};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    text.resize(static_cast<std::size_t>(
        buffer.sgetn(text.data(), static_cast<std::streamsize>(text.size()))));
    return {std::move(text), {}};
}

}  // namespace quorvel
