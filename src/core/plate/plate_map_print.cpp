// The plate map on paper, tiled through the same sheet grid as the cross arches.
#include "plate/plate_map_print.h"

#include <memory>

#include "paper/assembly_sheet.h"
#include "paper/sheet_grid.h"
#include "paper/sheet_marks.h"
#include "paper/sheet_window.h"
#include "paper/tracing_surface.h"
#include "scale/printed_page.h"

namespace quorvel {
namespace {

constexpr const char* kMapName = "Plate map";
constexpr int kMapPenDots = 3;
// Where a sheet of several says which it is, below the map's own title.
constexpr double kSheetNumberTop = 1.0;

RectMm mapArea(const PlateMap& map) {
    return {0.0, 0.0, plateMapWidth(map), plateMapHeight(map)};
}

SheetGrid gridFor(const PlateMap& map, double width, double height) {
    return planSheetGrid(mapArea(map), SizeMm{width, height}, GridAlign::Centre);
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
    const SheetGrid grid = gridFor(map, printer.scaleWidth(), printer.scaleHeight());
    const int sheets = grid.count() + (grid.tiled() ? 1 : 0);
    const SizeMm size{plateMapWidth(map), plateMapHeight(map)};
    const std::vector<SheetJoint> joints = grid.joints();
    int number = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            if (++number > 1) {
                printer.newPage();
            }
            // Everything the sheet holds is traced, so its label finds a place clear of it.
            TracingSurface trace(printer);
            SheetWindow window(trace, grid, row, column, size);
            drawPlateMap(window, map, MapPlacement{});
            if (grid.tiled()) {
                drawJointMarks(window, joints);
                drawTrimLines(window, grid, joints, row, column);
                printTileLabel(printer, tileLabel(kMapName, grid, row, column, 1, sheets),
                               ownPart(grid, row, column), kSheetNumberTop, trace.boxes());
            }
        }
    }
    if (grid.tiled()) {
        printer.newPage();
        drawAssemblySheet(printer, {AssemblyPart{kMapName, grid, 1, mapArea(map)}});
        // Under the assembly sheet's heading, which stands where the tiles' labels go.
        printSheetNumber(printer, sheets, sheets, kSheetNumberTop + printer.lineHeightAt(10.0));
    }
}

}  // namespace

int plateMapSheets(const PlateMap& upright, double printableWidth, double printableHeight) {
    const PlateMap map = laidOut(upright, printableWidth, printableHeight);
    const SheetGrid grid = gridFor(map, printableWidth, printableHeight);
    return grid.count() + (grid.tiled() ? 1 : 0);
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
