// The plate map from the command line, through the same builders as the map window.
#include "cli/map_command.h"

#include "cli/command_output.h"
#include "plate/plate_map.h"
#include "surfaces/plate_map_output.h"

namespace quorvel {

int runMap(const ArchingDocument& doc, const CommandRequest& r) {
    const PlateMapBuild built = buildPlateMap(doc, r.interval);
    if (!reportBuild(built.warnings, built.message, built.map.has_value())) {
        return 1;
    }
    return writeReportingFailure([&] {
        writePlateMapOutput(r.output, *built.map, PlateMapOutput{PaperSize::Letter, r.gridStep});
    });
}

}  // namespace quorvel
