// Reading the preset catalogue: "key = value" lines, a block per preset under its [id].
#include "presets/preset_catalogue.h"

#include <filesystem>
#include <fstream>

#include "document/file_error.h"
#include "document/file_path.h"
#include "document/regular_file.h"

namespace quorvel {
namespace {

// A catalogue is a few hundred lines; anything far larger is not one.
constexpr std::uintmax_t kMaxCatalogueBytes = 4 * 1024 * 1024;

// The result is a view into the caller's characters and lives no longer than they do. A carriage
// return is dropped only at the end, so a file with Windows line ends reads like one without.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// Gives at least one part and keeps empty ones: "a||b" makes three parts, the middle one empty, so
// numberOf can tell a blank field from a missing one. There is no escape for '|', so a note cannot
// contain it.
std::vector<std::string> fields(std::string_view value) {
    std::vector<std::string> parts;
    for (std::size_t at = value.find('|'); at != std::string_view::npos; at = value.find('|')) {
        parts.emplace_back(trimmed(value.substr(0, at)));
        value.remove_prefix(at + 1);
    }
    parts.emplace_back(trimmed(value));
    return parts;
}

// "name | text | published or derived | note", after the line number for a value.
std::optional<PresetNumber> numberOf(std::string_view value, bool withLine) {
    std::vector<std::string> parts = fields(value);
    PresetNumber n;
    if (withLine) {
        // One to three digits and nothing else, which also keeps std::stoi from throwing on text
        // or on a number too large for an int.
        if (parts.empty() || parts.front().empty() ||
            parts.front().find_first_not_of("0123456789") != std::string::npos ||
            parts.front().size() > 3) {
            return std::nullopt;
        }
        n.line = std::stoi(parts.front());
        // With the line number gone, both forms have the same four parts. "12 | Lower bout Arch
        // Pos | 98.5 | derived | halved" sets line to 12 and leaves the name at index 0.
        parts.erase(parts.begin());
    }
    // Exactly four parts: a stray '|' in the note makes five and refuses the line. The note may
    // not be blank, so a number cannot enter the catalogue without its provenance.
    if (parts.size() != 4 || parts[0].empty() || parts[1].empty() || parts[3].empty() ||
        (parts[2] != "published" && parts[2] != "derived")) {
        return std::nullopt;
    }
    n.name = parts[0];
    n.text = parts[1];
    n.published = parts[2] == "published";
    n.note = parts[3];
    return n;
}

// The two arrays are paired by index, so a new key must take the same place in both. A key given
// twice keeps its last value; an unknown key returns false, which makes the parser refuse the
// line.
bool setPresetText(Preset& p, std::string_view key, std::string value) {
    std::string* const slots[] = {&p.name, &p.instrument, &p.size, &p.plate, &p.file, &p.source};
    const std::string_view keys[] = {"name", "instrument", "size", "plate", "file", "source"};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        if (key == keys[i]) {
            *slots[i] = std::move(value);
            return true;
        }
    }
    return false;
}

// Figures and values add up line by line, while the text keys replace what was there.
bool readPresetLine(Preset& p, std::string_view key, std::string_view value) {
    if (key == "figure" || key == "value") {
        const auto number = numberOf(value, key == "value");
        if (!number) {
            return false;
        }
        (key == "figure" ? p.figures : p.values).push_back(*number);
        return true;
    }
    return setPresetText(p, key, std::string(value));
}

// A preset's file is a plain name in the catalogue's folder, never a path out of it.
bool plainFileName(const std::string& name) {
    // The colon is refused along with the separators because on Windows it can introduce a drive.
    // An empty name fails here too, which is why incomplete() leaves the file out of its first
    // test.
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name != "." &&
           name != "..";
}

// Looks at the texts only: a preset without any figures or values still passes.
std::optional<std::string> incomplete(const Preset& p) {
    if (p.name.empty() || p.instrument.empty() || p.size.empty() || p.plate.empty() ||
        p.source.empty()) {
        return "preset " + p.id + " lacks its name, instrument, size, plate or source";
    }
    if (!plainFileName(p.file)) {
        return "preset " + p.id + " names no arching file in the catalogue's folder";
    }
    return std::nullopt;
}

// A failed read carries a message and no catalogue; a successful one carries the catalogue and an
// empty message.
CatalogueRead failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

}  // namespace

// The pointer leads into the figures vector and holds only until that vector changes or the preset
// goes. The first figure of that name wins; null when there is none.
const PresetNumber* Preset::figure(std::string_view figureName) const {
    for (const PresetNumber& f : figures) {
        if (f.name == figureName) {
            return &f;
        }
    }
    return nullptr;
}

// Also used by the parser to refuse a repeated id while presets is still growing. The pointer must
// not be kept across an insertion there.
const Preset* PresetCatalogue::find(std::string_view id) const {
    for (const Preset& p : presets) {
        if (p.id == id) {
            return &p;
        }
    }
    return nullptr;
}

std::string PresetCatalogue::filePath(const Preset& preset) const {
    return pathToUtf8(pathFromUtf8(folder) / pathFromUtf8(preset.file));
}

// Goes through the text once and gives up at the first bad line, so no partial catalogue is
// returned. Each "key = value" line belongs to the preset opened last.
CatalogueRead parsePresetCatalogue(std::string_view text, const std::string& folder) {
    PresetCatalogue catalogue;
    catalogue.folder = folder;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may lack its newline: end is then npos, the substr above took all that was
        // left, and removing the whole text ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank lines and comments are passed over, so the number in a message
        // matches the one an editor shows.
        ++lineNumber;
        const auto bad = [&](const std::string& why) {
            return failure("The preset catalogue's line " + std::to_string(lineNumber) + " " + why);
        };
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // The length test refuses "[]", which has no room for an id.
            if (line.back() != ']' || line.size() < 3) {
                return bad("opens no preset");
            }
            const std::string id(trimmed(line.substr(1, line.size() - 2)));
            if (catalogue.find(id) != nullptr) {
                return bad("names the preset " + id + " a second time");
            }
            Preset preset;
            preset.id = id;
            catalogue.presets.push_back(std::move(preset));
            continue;
        }
        // Only the first '=' separates, so a value may hold further ones.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            return bad("is no \"key = value\"");
        }
        const std::string_view key = trimmed(line.substr(0, equals));
        const std::string_view value = trimmed(line.substr(equals + 1));
        if (catalogue.presets.empty()) {
            if (key != "note") {
                return bad("stands before the first preset");
            }
            catalogue.notes.emplace_back(value);
        } else if (!readPresetLine(catalogue.presets.back(), key, value)) {
            return bad("cannot be read (" + std::string(key) + ")");
        }
    }
    // Completeness can be judged only once all lines are read, since a preset's keys may come in
    // any order.
    for (const Preset& p : catalogue.presets) {
        if (const auto why = incomplete(p)) {
            return failure("The preset catalogue is damaged: " + *why);
        }
    }
    return {std::move(catalogue), {}};
}

// The first folder with a catalogue file decides. If that file is damaged or cannot be opened, the
// failure is reported and later folders are not tried.
CatalogueRead readPresetCatalogue(const std::vector<std::string>& dataFolders) {
    std::string searched;
    for (const std::string& dataFolder : dataFolders) {
        const std::filesystem::path folder = pathFromUtf8(dataFolder) / kPresetFolderName;
        const std::filesystem::path file = folder / kCatalogueFileName;
        std::error_code ec;
        // With the error code, a folder that cannot be examined counts as one without a catalogue
        // instead of throwing.
        if (!std::filesystem::exists(file, ec)) {
            searched += (searched.empty() ? "" : ", ") + pathToUtf8(folder);
            continue;
        }
        std::filebuf buffer;
        try {
            const std::uintmax_t size = openRegularFile(buffer, file);
            // Checked before the buffer is allocated, so an oversized file costs no memory.
            if (size > kMaxCatalogueBytes) {
                return failure(pathToUtf8(file) + " is too large to be the preset catalogue");
            }
            std::string text(static_cast<std::size_t>(size), '\0');
            // sgetn may deliver fewer bytes than the size promised; cutting the text to what came
            // keeps the zero bytes of the unfilled rest away from the parser.
            text.resize(static_cast<std::size_t>(
                buffer.sgetn(text.data(), static_cast<std::streamsize>(size))));
            return parsePresetCatalogue(text, pathToUtf8(folder));
        } catch (const FileError& error) {
            return failure(errorMessage(error));
        }
    }
    return failure("The presets are not installed: no " + std::string(kPresetFolderName) + "/" +
                   kCatalogueFileName + " in " + (searched.empty() ? "any folder" : searched));
}

}  // namespace quorvel
