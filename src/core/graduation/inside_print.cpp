// Printing the inside templates through the tiled print every full-size drawing uses.
#include "graduation/inside_print.h"

#include <memory>

#include "export/cut_drawing_page.h"
#include "graduation/inside_templates.h"
#include "paper/tiled_print.h"
#include "scale/printed_page.h"

namespace quorvel {
namespace {

// Makes the inside cards into one drawing and prints it in tiles on the printer that the dialogs
// give. The cards come first, so a failure there ends in Stopped before a printer is asked for,
// while no printer chosen ends in Cancelled. The pen, colour and scale are set inside the print
// callback, ahead of the tiles.
constexpr const char* kInsideName = "Inside templates";
constexpr int kInsidePenDots = 3;
constexpr double kLabelTop = 1.0;

}  // namespace

CommandOutcome printInsideTemplates(const ArchingDocument& doc, const GraduatedDesign& design,
                                    Dialogs& dialogs) {
    const CutResult cards = insideCutDrawing(doc, design, CutOptions{});
    for (const std::string& warning : cards.warnings) {
        dialogs.message(warning);
    }
    if (!cards.drawing) {
        dialogs.message(cards.message);
        return CommandOutcome::Stopped;
    }
    std::unique_ptr<DrawingSurface> printer = choosePrintedPage(doc.machineSettings(), dialogs);
    if (!printer) {
        return CommandOutcome::Cancelled;
    }
    const CutDrawing& drawing = *cards.drawing;
    // Both lambdas hold references to locals, the printer and the drawing, so neither may be kept
    // for use after this function returns.
    return printWholeDocument(*printer, [&] {
        printer->setOrientation(Orientation::Landscape);
        printer->setScaleMode(ScaleMode::Millimetres);
        printer->setColourMode(ColourMode::Monochrome);
        printer->setColour(Colour::black());
        printer->setPen(Pen::dots(kInsidePenDots));
        printTiled(*printer, kInsideName, SizeMm{cutPageWidth(drawing), cutPageHeight(drawing)},
                   kLabelTop, [&drawing](DrawingSurface& s) { drawCutDrawing(s, drawing); });
    });
}

}  // namespace quorvel
