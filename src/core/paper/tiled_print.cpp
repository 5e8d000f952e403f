// Tiling one drawing over sheets through the sheet grid.
#include "paper/tiled_print.h"

#include "paper/assembly_sheet.h"
#include "paper/measuring_surface.h"
#include "paper/sheet_marks.h"
#include "paper/sheet_window.h"
#include "paper/tracing_surface.h"

namespace quorvel {

SheetGrid tiledSheetGrid(SizeMm size, double printableWidth, double printableHeight) {
    return planSheetGrid(RectMm{0.0, 0.0, size.width, size.height},
                         SizeMm{printableWidth, printableHeight}, GridAlign::Centre);
}

int tiledSheetCount(const SheetGrid& grid) {
    return grid.count() + (grid.tiled() ? 1 : 0);
}

void printTiled(DrawingSurface& printer, const std::string& name, SizeMm size, double labelTop,
                const DrawingRoutine& draw) {
    const SheetGrid grid = tiledSheetGrid(size, printer.scaleWidth(), printer.scaleHeight());
    const int sheets = tiledSheetCount(grid);
    // The trim lines keep clear of the drawing's texts, the crosses of all it draws.
    MeasuringSurface measure(printer, size, MeasuringSurface::Keep::EveryBox);
    measure.setFontSize(printer.fontSize());
    draw(measure);
    const std::vector<SheetJoint> joints = grid.joints(measure.textBoxes(), measure.boxes());
    int number = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            if (++number > 1) {
                printer.newPage();
            }
            // Everything the sheet holds is traced, so its label finds a place clear of it.
            TracingSurface trace(printer);
            SheetWindow window(trace, grid, row, column, size, joints);
            draw(window);
            if (grid.tiled()) {
                drawJointMarks(window, joints);
                drawTrimLines(window, grid, joints, row, column, measure.textBoxes());
                printTileLabel(printer, tileLabel(name, grid, row, column, 1, sheets),
                               ownPart(grid, row, column), labelTop, trace.boxes());
            }
        }
    }
    if (grid.tiled()) {
        printer.newPage();
        drawAssemblySheet(printer,
                          {AssemblyPart{name, grid, 1, {0.0, 0.0, size.width, size.height}}});
        // Under the assembly sheet's heading, which stands where the tiles' labels go.
        printSheetNumber(printer, sheets, sheets, labelTop + printer.lineHeightAt(10.0));
    }
}

}  // namespace quorvel
