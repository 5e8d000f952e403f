// The graduation commands, through the same builders as the graduation window.
#include "cli/graduation_command.h"

#include <iostream>
#include <optional>

#include "cli/command_output.h"
#include "document/graduation_file.h"
#include "export/cut_file.h"
#include "graduation/graduated_design.h"
#include "graduation/inside_print.h"
#include "graduation/inside_templates.h"
#include "graduation/measured_thickness.h"
#include "places/dxf_module.h"
#include "plate/outline_file.h"
#include "surfaces/file_export.h"
#include "surfaces/file_name_text.h"
#include "surfaces/graduation_output.h"

namespace quorvel {
namespace {

// The design's graduation from the file beside it (a top's defaults when there is none) and the
// plate it hollows, or nothing when either stops the command (its message said).
std::optional<GraduatedDesign> graduatedDesignFor(const ArchingDocument& doc,
                                                  const CommandRequest& r) {
    // The graduation's path is worked out from the design's own path, and its warnings are shown
    // without stopping the command.
    const GraduationRead graduation = readGraduationFile(graduationPathFor(bytesOfText(r.design)));
    for (const std::string& warning : graduation.warnings) {
        std::cerr << warning << '\n';
    }
    // Left empty when no outline file is given, and handed on that way for the builder to deal
    // with; a file that was given but gave no outline stops the command instead.
    std::optional<PlateOutline> outline;
    if (!r.outline.isEmpty()) {
        OutlineRead read = readOutlineFile(bytesOfText(r.outline), doc);
        if (!reportBuild(read.warnings, read.message, read.outline.has_value())) {
            return std::nullopt;
        }
        outline = std::move(read.outline);
    }
    GraduationBuild built = buildGraduatedDesign(doc, graduation.graduation, std::move(outline));
    if (!reportBuild(built.warnings, built.message, built.design.has_value())) {
        return std::nullopt;
    }
    // The design is a member of a local, which a plain return would copy, so it is moved out
    // explicitly.
    return std::move(built.design);
}

// The measured thicknesses set against the plate, or nothing when there are none; false when
// they stop the command (its message said).
bool measuredAgainst(const GraduatedDesign& design, const CommandRequest& r,
                     std::optional<ThicknessComparison>& measured) {
    // Success with measured left empty: the return value tells only whether to go on, and the
    // caller looks at the optional to learn whether there is a comparison.
    if (r.measured.isEmpty()) {
        return true;
    }
    const MeasuredThicknessRead read = readMeasuredThicknessCsv(bytesOfText(r.measured));
    if (!read.points) {
        std::cerr << read.error << '\n';
        return false;
    }
    ThicknessComparisonBuild compared = compareMeasuredThickness(design, *read.points);
    if (!compared.comparison) {
        std::cerr << compared.message << '\n';
        return false;
    }
    measured = std::move(compared.comparison);
    return true;
}

}  // namespace

int runGraduation(const ArchingDocument& doc, const CommandRequest& r) {
    const std::optional<GraduatedDesign> design = graduatedDesignFor(doc, r);
    if (!design) {
        return 1;
    }
    // Only the CSV and STL outputs use the grid step, so only they can be refused for it. An
    // output name with no known format gives an empty optional, which equals neither and skips the
    // check. The refusal comes before the weight is printed or the measured file is read.
    const std::optional<FileFormat> format = fileFormatOf(r.output);
    if (format == FileFormat::Csv || format == FileFormat::Stl) {
        if (const auto why = graduationGridRefusal(*design, r.gridStep)) {
            std::cerr << *why << '\n';
            return 1;
        }
    }
    std::optional<ThicknessComparison> measured;
    if (!measuredAgainst(*design, r, measured)) {
        return 1;
    }
    // Rounds the volume to a tenth of a cm3: dividing by 100 turns mm3 into tenths, adding 0.5
    // before the cut to a whole number rounds to the nearest, and dividing by 10.0 restores the
    // decimal. So 123456 gives 1234.56, then 1235, and prints 123.5.
    std::cout << weightText(design->graduation(), design->grams) << " (volume "
              << static_cast<long long>(design->volume / 100.0 + 0.5) / 10.0 << " cm3)\n";
    if (measured) {
        std::cout << measuredThicknessLine(*measured) << '\n';
    }
    // The weight and the comparison are already on standard output by now, so they are shown even
    // if this write fails. The writer gets a null pointer when nothing was measured, otherwise one
    // to the local comparison, which outlives the call because the write runs at once.
    return writeReportingFailure([&] {
        writeGraduationOutput(r.output, *design, doc.text(Field::DesignTitle), r.interval,
                              PlateMapOutput{r.paper, r.gridStep, doc.machineSettings()},
                              measured ? &*measured : nullptr);
    });
}

int runInsidePrint(const ArchingDocument& doc, const CommandRequest& r, const PagePrint& print) {
    const std::optional<GraduatedDesign> design = graduatedDesignFor(doc, r);
    if (!design) {
        return 1;
    }
    // The callback holds the design and the document by reference, so print has to run it before
    // returning; kept for later, it would refer to a design that is gone. Its result becomes the
    // command's exit status.
    return print([&](Dialogs& dialogs) { return printInsideTemplates(doc, *design, dialogs); });
}

int runInsideExport(const ArchingDocument& doc, const CommandRequest& r) {
    const std::optional<GraduatedDesign> design = graduatedDesignFor(doc, r);
    if (!design) {
        return 1;
    }
    const CutResult result = insideCutDrawing(doc, *design, r.cut);
    // Past this check the drawing is known to exist, which the dereference in the write below
    // relies on.
    if (!reportBuild(result.warnings, result.message, static_cast<bool>(result.drawing))) {
        return 1;
    }
    return writeReportingFailure([&] {
        writeCutFile(bytesOfText(r.output), *result.drawing, r.dxfVersion, cutDrawingDxfFromModule);
    });
}

}  // namespace quorvel
