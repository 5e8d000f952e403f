// The plate map from the command line, through the same builders as the map window.
#include "cli/map_command.h"

#include <iostream>

#include "cli/command_output.h"
#include "plate/outline_file.h"
#include "plate/plate_limits.h"
#include "plate/plate_map.h"
#include "surfaces/file_name_text.h"
#include "surfaces/plate_map_output.h"

namespace quorvel {

// Runs in stages, and a refusal at one ends the command with status 1 before the next begins: the
// optional outline is read, the plate is built, a grid format's step is checked and the output is
// written. The format decides two things on the way: whether contours are traced and whether the
// grid step is checked.
int runMap(const ArchingDocument& doc, const CommandRequest& r) {
    std::optional<PlateOutline> outline;
    if (!r.outline.isEmpty()) {
        OutlineRead read = readOutlineFile(bytesOfText(r.outline), doc);
        if (!reportBuild(read.warnings, read.message, read.outline.has_value())) {
            return 1;
        }
        outline = std::move(read.outline);
    }
    const auto format = fileFormatOf(r.output);
    // These three formats skip contour tracing; every other one gets its contours traced.
    const bool grid =
        format == FileFormat::Csv || format == FileFormat::Stl || format == FileFormat::Png;
    const PlateMapBuild built = buildPlateMap(doc, r.interval, std::move(outline),
                                              grid ? MapContours::Skipped : MapContours::Traced);
    if (!reportBuild(built.warnings, built.message, built.map.has_value())) {
        return 1;
    }
    if (grid) {
        // The check needs the built plate, so it cannot move ahead of the build, and it comes
        // before the write so that a refused step leaves no output.
        if (const auto why = heightGridRefusal(built.map->plate, r.gridStep)) {
            std::cerr << *why << '\n';
            return 1;
        }
    }
    PlateMapWritten written;
    const int failed = writeReportingFailure([&] {
        written = writePlateMapOutput(r.output, *built.map,
                                      PlateMapOutput{r.paper, r.gridStep, doc.machineSettings()},
                                      SolidRequest{r.gridStep, r.margin, r.maxFacets});
    });
    // A refusal comes back in the result, apart from the status in failed, so it needs its own
    // test.
    if (!written.refusal.empty()) {
        std::cerr << written.refusal << '\n';
        return 1;
    }
    if (!written.summary.empty()) {
        std::cout << written.summary << '\n';
    }
    return failed;
}

}  // namespace quorvel
