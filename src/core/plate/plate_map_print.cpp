// The plate map on paper, tiled through the same sheet grid as the cross arches.
#include "plate/plate_map_print.h"

#include <memory>

#include "paper/tiled_print.h"
#include "scale/printed_page.h"

namespace quorvel {
namespace {

constexpr const char* kMapName = "Plate map";
constexpr int kMapPenDots = 3;
// Where a sheet of several says which it is, below the map's own title.
constexpr double kSheetNumberTop = 1.0;

SizeMm mapSize(const PlateMap& map) {
    return {plateMapWidth(map), plateMapHeight(map)};
}

SheetGrid gridFor(const PlateMap& map, double width, double height) {
    return tiledSheetGrid(mapSize(map), width, height);
}

// Upright or turned, whichever takes fewer sheets; upright when they take as many.
PlateMap laidOut(const PlateMap& map, double width, double height) {
    PlateMap turned = map;
    turned.lengthAcross = true;
    return gridFor(turned, width, height).count() < gridFor(map, width, height).count() ? turned
                                                                                        : map;
}

void printSheets(DrawingSurface& printer, const PlateMap& upright) {
    const PlateMap map = laidOut(upright, printer.scaleWidth(), printer.scaleHeight());
    printTiled(printer, kMapName, mapSize(map), kSheetNumberTop,
               [&map](DrawingSurface& s) { drawPlateMap(s, map, MapPlacement{}); });
}

}  // namespace

int plateMapSheets(const PlateMap& upright, double printableWidth, double printableHeight) {
    const PlateMap map = laidOut(upright, printableWidth, printableHeight);
    return tiledSheetCount(gridFor(map, printableWidth, printableHeight));
}

CommandOutcome printPlateMap(const PlateMap& map, const MachineSettings& machine,
                             Dialogs& dialogs) {
    std::unique_ptr<DrawingSurface> printer = choosePrintedPage(machine, dialogs);
    if (!printer) {
        return CommandOutcome::Cancelled;
    }
    return printWholeDocument(*printer, [&] {
        printer->setOrientation(Orientation::Landscape);
        printer->setScaleMode(ScaleMode::Millimetres);
        printer->setColourMode(ColourMode::Monochrome);
        printer->setColour(Colour::black());
        printer->setPen(Pen::dots(kMapPenDots));
        printSheets(*printer, map);
    });
}

}  // namespace quorvel
