// The preset catalogue: the designs of real instruments the program ships, each an arching file
// beside the catalogue, with where every number of it comes from.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The catalogue's folder under a data folder, and its file in that folder.
inline constexpr const char* kPresetFolderName = "presets";
inline constexpr const char* kCatalogueFileName = "catalogue";

// One number and its provenance: published (the note names the source and its table) or derived
// (the note says how).
struct PresetNumber {
    int line = 0;      // the arching file's line it stands on; 0 for a figure
    std::string name;  // "body length", "Lower bout Arch Pos"
    std::string text;  // as the file holds it
    bool published = false;
    std::string note;
};

struct Preset {
    std::string id;  // "violin-4-4-top"
    std::string name;
    std::string instrument;
    std::string size;
    std::string plate;  // "top" or "back"
    std::string file;   // the arching file, a name in the catalogue's folder
    std::string source;
    // What the preset is built on: body length, lower, middle and upper bout, arch height.
    std::vector<PresetNumber> figures;
    // Every number of the arching file.
    std::vector<PresetNumber> values;

    const PresetNumber* figure(std::string_view figureName) const;
};

struct PresetCatalogue {
    std::string folder;  // where the catalogue and the arching files are
    std::vector<std::string> notes;
    std::vector<Preset> presets;

    const Preset* find(std::string_view id) const;
    // The preset's arching file (UTF-8, the platform's separator).
    std::string filePath(const Preset& preset) const;
};

struct CatalogueRead {
    std::optional<PresetCatalogue> catalogue;
    std::string message;  // why there is none
};

// The catalogue from its text; a line that is not one of its forms is named in the message.
CatalogueRead parsePresetCatalogue(std::string_view text, const std::string& folder);

// The catalogue of the first data folder that holds one, searched in the order given (the
// program folder first, then where the program was installed).
CatalogueRead readPresetCatalogue(const std::vector<std::string>& dataFolders);

}  // namespace quorvel
