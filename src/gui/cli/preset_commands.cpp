// Listing and writing presets from the command line, through the core's catalogue.
#include "cli/preset_commands.h"

#include <algorithm>
#include <iostream>

#include "cli/command_output.h"
#include "document/arching_file.h"
#include "document/file_path.h"
#include "document/graduation_file.h"
#include "document/output_guard.h"
#include "presets/preset_catalogue.h"
#include "presets/preset_loading.h"
#include "surfaces/file_name_text.h"

namespace quorvel {
namespace {

// Both commands open the catalogue through one helper that prints the reader's message, so a
// caller with an empty result has only to return 1. Listing measures the ids and names first and
// then prints them in aligned columns. Creating looks the preset up by id, checks the output
// against the preset's own file, loads the preset into a fresh document and writes the design with
// its graduation beside it. Nothing is written until the lookup, the check and the load have all
// passed.
std::optional<PresetCatalogue> catalogueOrMessage(const std::vector<std::string>& dataFolders) {
    CatalogueRead read = readPresetCatalogue(dataFolders);
    if (!read.catalogue) {
        std::cerr << read.message << '\n';
    }
    return std::move(read.catalogue);
}

// Fills with spaces on the right: "id" at width 6 gets four. The sizes are compared before they
// are subtracted because an unsigned difference would wrap for text longer than the width; such
// text comes back unchanged.
std::string padded(const std::string& text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

}  // namespace

int runPresets(const std::vector<std::string>& dataFolders) {
    const std::optional<PresetCatalogue> catalogue = catalogueOrMessage(dataFolders);
    if (!catalogue) {
        return 1;
    }
    // The starting widths are the lengths of the headings "id" and "name", so the headings still
    // fit when the entries are shorter or there are none.
    std::size_t idWidth = 2;
    std::size_t nameWidth = 4;
    for (const Preset& p : catalogue->presets) {
        idWidth = std::max(idWidth, p.id.size());
        nameWidth = std::max(nameWidth, p.name.size());
    }
    std::cout << padded("id", idWidth) << "  " << padded("name", nameWidth) << "  source\n";
    for (const Preset& p : catalogue->presets) {
        std::cout << padded(p.id, idWidth) << "  " << padded(p.name, nameWidth) << "  " << p.source
                  << '\n';
    }
    std::cout << "\nEvery number's source or derivation: "
              << pathToUtf8(pathFromUtf8(catalogue->folder) / kCatalogueFileName) << '\n';
    for (const std::string& note : catalogue->notes) {
        std::cout << "- " << note << '\n';
    }
    std::cout.flush();
    return 0;
}

int runNewFromPreset(const CommandRequest& r, const std::vector<std::string>& dataFolders) {
    const std::optional<PresetCatalogue> catalogue = catalogueOrMessage(dataFolders);
    if (!catalogue) {
        return 1;
    }
    const std::string id = r.preset.toStdString();
    const Preset* preset = catalogue->find(id);
    if (preset == nullptr) {
        std::cerr << "No preset is called " << id << " (quorvel presets lists them)" << '\n';
        return 1;
    }
    const std::string output = bytesOfText(r.output);
    // The guard knows the preset's file by its catalogue path and is asked before any write, while
    // that file is still intact.
    const OutputGuard guard{{{catalogue->filePath(*preset), "preset"}}};
    if (const auto refusal = guard.refusal({output})) {
        std::cerr << *refusal << '\n';
        return 1;
    }
    ArchingDocument doc;
    const ReadReport report = loadPreset(doc, *catalogue, *preset);
    if (!report.filled()) {
        std::cerr << report.message << '\n';
        return 1;
    }
    // The design goes first, so if writing it throws, the graduation is not written.
    return writeReportingFailure([&] {
        writeArchingFile(doc, output, doc.text(Field::DesignTitle));
        writeGraduationBeside(output, doc.graduation());
    });
}

}  // namespace quorvel
