// Opening a preset as the design: read as Retrieve reads a file, titled with the preset's name.
#pragma once

#include "document/arching_document.h"
#include "document/arching_file.h"
#include "ports/dialogs.h"
#include "presets/preset_catalogue.h"

namespace quorvel {

// The graduation the preset starts from: the file beside its arching file, else the defaults
// of its plate.
Graduation presetGraduation(const PresetCatalogue& catalogue, const Preset& preset);

// Reads the preset's arching file into the document, whose title becomes the preset's name.
// The design changes only when the whole file reads with its stations in order: a damaged
// preset leaves it as it was and says why in the report.
ReadReport loadPreset(ArchingDocument& doc, const PresetCatalogue& catalogue, const Preset& preset);

// The window's New from Preset: the measured arches of the old design are forgotten, as by
// Retrieve, and a preset that does not read is shown in a message. True when it was loaded.
bool openPreset(ArchingDocument& doc, const PresetCatalogue& catalogue, const Preset& preset,
                Dialogs& dialogs);

}  // namespace quorvel
