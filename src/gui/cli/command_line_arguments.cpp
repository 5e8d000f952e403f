// Checking the command line: the window or which command, which design, which output, which
// options.
#include "cli/command_line_arguments.h"

#include "export/cut_file.h"
#include "graduation/graduated_design.h"
#include "graduation/graduation_table.h"
#include "plate/height_grid.h"
#include "plate/plate_solid.h"
#include "surfaces/plate_map_output.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

#include "document/machine_settings.h"
#include "export/cut_fitting.h"
#include "kerf/kerf_offset.h"
#include "paper/paper.h"
#include "presets/design_scaling.h"
#include "surfaces/file_name_text.h"

namespace quorvel {
namespace {

using Action = CommandRequest::Action;
using Kind = CommandRequest::Kind;

// Turns the argument list into a CommandRequest, or into a message saying why it cannot.
// QCommandLineParser separates options from plain words; then readWords sets the action, kind and
// design, misplacedOption refuses options that do not suit them, and readValues converts the
// values and checks their ranges. The order matters, as each step relies on what the earlier ones
// put into the request. Each returns an empty text for success and a message otherwise, and the
// first message ends the work. The request is filled along the way, so it is handed out only when
// every step has passed.
constexpr int kMaxLineWidth = 32767;
// A picture larger than this would take hundreds of megabytes.
constexpr int kMaxPictureSide = 10000;
// A card deeper than a metre is a typing slip, not a template.
constexpr double kMaxTemplateDepth = 1000.0;

// One object per option, used both to register it and to ask for it later. An option with a value
// name as its last argument takes a value; the others are flags. A new option needs more than a
// member here: it must be registered in parseCommandArguments, placed in the lists of
// misplacedOption and misplacedDesignOption that decide who may use it, and read in readValues or
// one of its helpers.
struct Options {
    // The short name comes first, so names().back() is the long one, which the messages print:
    // here --output.
    QCommandLineOption output{{"o", "output"}, "Output file.", "FILE"};
    QCommandLineOption half{"half", "Half arches."};
    QCommandLineOption lineWidth{"line-width", "Printer line width in dots.", "N"};
    QCommandLineOption size{"size", "Picture size in pixels.", "WxH"};
    QCommandLineOption yScale{"y-scale", "Long-arch y scale factor.", "F"};
    QCommandLineOption home{"home", "Program folder.", "DIR"};
    QCommandLineOption depth{"depth", "Template depth in millimetres.", "MM"};
    QCommandLineOption form{"template", "Template form: gauge or section.", "FORM"};
    QCommandLineOption dxf{"dxf", "DXF version: r2000 or r12.", "VERSION"};
    QCommandLineOption labelHeight{"label-height", "Label capital height in millimetres.", "MM"};
    QCommandLineOption noLabels{"no-labels", "Cut templates without labels."};
    QCommandLineOption kerf{"kerf", "Cut width in millimetres: outlines move out by half.", "MM"};
    QCommandLineOption notch{"notch", "A V notch at each gauge's centre line."};
    QCommandLineOption hole{"hole", "A hanging hole of this diameter in each card.", "D"};
    QCommandLineOption sheet{"sheet", "Lay the templates out on sheets of W x H mm.", "WxH"};
    QCommandLineOption gap{"gap", "Space between templates on a sheet, in millimetres.", "MM"};
    QCommandLineOption each{"each", "One file a template."};
    QCommandLineOption text{"text", "Labels as text or strokes.", "FORM"};
    QCommandLineOption tolerance{"tolerance", "Outlines as lines and arcs within MM.", "MM"};

    // The options of the cut files for machines, which only export takes.
    std::vector<const QCommandLineOption*> machineOptions() const {
        // The pointers lead into this object, so they are good only while it lives.
        // parseCommandArguments registers the options from this list and misplacedOption checks
        // them from it, so an addition here reaches both.
        return {&kerf, &notch, &hole, &sheet, &gap, &each, &text, &tolerance};
    }
    QCommandLineOption measured{"measured", "Measured arches to show.", "FILE"};
    QCommandLineOption station{"station", "The station to fit.", "ID"};
    QCommandLineOption alsoSize{"also-size", "Fit the arch height and width too."};
    QCommandLineOption correction{"correction", "Printer correction along the width and height.",
                                  "X,Y"};
    QCommandLineOption noCheckBar{"no-check-bar", "Print no check bars."};
    QCommandLineOption interval{"interval", "Contour interval in millimetres.", "MM"};
    QCommandLineOption grid{"grid", "Height grid step in millimetres.", "MM"};
    QCommandLineOption margin{"margin", "How far the solid's surface runs past the outline.", "MM"};
    QCommandLineOption maxTriangles{"max-triangles", "The most facets of the solid.", "N"};
    QCommandLineOption outline{"outline", "The plate's outline drawing (.svg or .dxf).", "FILE"};
    QCommandLineOption paper{"paper", "Paper: letter, legal, tabloid, a4 or a3.", "P"};
    QCommandLineOption preset{"preset", "The preset to write.", "ID"};
    QCommandLineOption lengthFactor{"length", "Factor along the plate.", "F"};
    QCommandLineOption widthFactor{"width", "Factor across the plate.", "F"};
    QCommandLineOption heightFactor{"height", "Factor of the heights.", "F"};
    QCommandLineOption toLength{"to-length", "The plate length wanted.", "MM"};
    // Help and version are ordinary options here, so the parser only records them and
    // runCommandLine prints the answer.
    QCommandLineOption help{{"h", "help"}, "Show the usage."};
    QCommandLineOption version{{"v", "version"}, "Show the version."};
};

// A message always comes without a request, so a caller can tell failure by the empty optional.
ParsedArguments failure(const QString& why) {
    return {std::nullopt, bytesOfText(why)};
}

// Print writes pages, draw writes pictures.
std::optional<FileFormat> formatOf(const QString& path, Action action) {
    // Goes by the file's ending: OUT.svg suits both commands, OUT.pdf only print, OUT.png only
    // draw. An unknown ending and one that belongs to the other command both give nothing.
    const std::optional<FileFormat> format = fileFormatOf(path);
    const auto pages = {FileFormat::Pdf, FileFormat::Svg};
    const auto pictures = {FileFormat::Svg, FileFormat::Bmp, FileFormat::Png};
    const auto& allowed = action == Action::Print ? pages : pictures;
    if (format && std::find(allowed.begin(), allowed.end(), *format) != allowed.end()) {
        return format;
    }
    return std::nullopt;
}

// Six digits at most per side keep toInt from overflowing before the range is checked. "1200x900"
// gives 1200 by 900; "0x900", "20000x100" and "1200 x 900" give nothing.
std::optional<QSize> sizeOf(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,6})[xX](\\d{1,6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxPictureSide ||
        size.height() > kMaxPictureSide) {
        return std::nullopt;
    }
    return size;
}

// The last group of checks in misplacedOption, for fit, map, graduation and the measured overlay.
// It runs before readValues, so the output is still empty in the request and has to be asked of
// the parser.
QString misplacedFitOption(const QCommandLineParser& parser, const Options& o,
                           const CommandRequest& r) {
    // --outline is also accepted with the inside templates, which is what the last condition lets
    // through.
    if ((parser.isSet(o.interval) || parser.isSet(o.grid) || parser.isSet(o.outline)) &&
        r.action != Action::Map && r.action != Action::Graduation &&
        !(parser.isSet(o.outline) && r.kind == Kind::Inside)) {
        return "--interval, --grid and --outline are for map and graduation";
    }
    // An output with no known ending, or none at all, compares unequal to Stl, so these options
    // are refused then too.
    if ((parser.isSet(o.margin) || parser.isSet(o.maxTriangles)) &&
        (r.action != Action::Map || fileFormatOf(parser.value(o.output)) != FileFormat::Stl)) {
        return "--margin and --max-triangles are for map with an .stl output";
    }
    if ((parser.isSet(o.station) || parser.isSet(o.alsoSize)) && r.action != Action::Fit) {
        return "--station and --also-size are for fit";
    }
    // Fit is not among these, because its measured file is its second plain word and not an
    // option.
    const bool overlay =
        ((r.action == Action::Print || r.action == Action::Draw) && r.kind == Kind::Cross) ||
        r.action == Action::Graduation;
    if (parser.isSet(o.measured) && !overlay) {
        return "--measured is for print cross, draw cross and graduation (fit takes the file "
               "itself)";
    }
    if (parser.isSet(o.half) && r.action == Action::Fit) {
        return "--half is for cross arches";
    }
    return {};
}

// Presets belongs to this group although it only lists: the three commands share the option check
// in misplacedDesignOption and the reading in readDesignValues.
bool writesADesign(const CommandRequest& r) {
    return r.action == Action::Presets || r.action == Action::NewFromPreset ||
           r.action == Action::Scale;
}

// The preset and scale commands take only their own options (and --home).
QString misplacedDesignOption(const QCommandLineParser& parser, const Options& o,
                              const CommandRequest& r) {
    // The check works both ways. For the other commands it refuses what belongs to new and scale,
    // and returns; below that, it refuses what new, scale and presets do not take.
    if (!writesADesign(r)) {
        if (parser.isSet(o.preset)) {
            return "--preset is for new";
        }
        for (const QCommandLineOption* option :
             {&o.lengthFactor, &o.widthFactor, &o.heightFactor, &o.toLength}) {
            if (parser.isSet(*option)) {
                return "--" + option->names().back() + " is for scale";
            }
        }
        return {};
    }
    // Only the three commands of writesADesign get here, so what is neither presets nor new is
    // scale.
    const QString command = r.action == Action::Presets         ? "presets"
                            : r.action == Action::NewFromPreset ? "new"
                                                                : "scale";
    for (const QCommandLineOption* option :
         {&o.half, &o.lineWidth, &o.paper, &o.size, &o.yScale, &o.depth, &o.form, &o.dxf,
          &o.measured, &o.station, &o.alsoSize, &o.correction, &o.noCheckBar, &o.interval, &o.grid,
          &o.outline, &o.margin, &o.maxTriangles}) {
        // The message names both sides: scale with --half gives "--half is not for scale".
        if (parser.isSet(*option)) {
            return "--" + option->names().back() + " is not for " + command;
        }
    }
    if (parser.isSet(o.preset) && r.action != Action::NewFromPreset) {
        return "--preset is for new";
    }
    const bool factor = parser.isSet(o.lengthFactor) || parser.isSet(o.widthFactor) ||
                        parser.isSet(o.heightFactor) || parser.isSet(o.toLength);
    if (factor && r.action != Action::Scale) {
        return "--length, --width, --height and --to-length are for scale";
    }
    // Only presets is refused here: new and scale need -o, and readDesignValues insists on it.
    if (parser.isSet(o.output) && r.action == Action::Presets) {
        return "presets writes to standard output";
    }
    return {};
}

// Options that belong to another command are refused rather than ignored.
QString misplacedOption(const QCommandLineParser& parser, const Options& o,
                        const CommandRequest& r) {
    // Runs for every action, the window included, so the branches below need not look at the
    // factors of scale again.
    if (const QString why = misplacedDesignOption(parser, o, r); !why.isEmpty()) {
        return why;
    }
    // The message here says that a command is missing, not which one the option belongs to: --half
    // alone gives "--half needs a command".
    if (r.action == Action::Window) {
        for (const QCommandLineOption* option :
             {&o.output,      &o.half,         &o.lineWidth, &o.size,        &o.yScale,
              &o.depth,       &o.form,         &o.dxf,       &o.labelHeight, &o.noLabels,
              &o.measured,    &o.station,      &o.alsoSize,  &o.correction,  &o.noCheckBar,
              &o.interval,    &o.grid,         &o.outline,   &o.preset,      &o.lengthFactor,
              &o.widthFactor, &o.heightFactor, &o.toLength,  &o.margin,      &o.maxTriangles}) {
            if (parser.isSet(*option)) {
                return "--" + option->names().back() + " needs a command";
            }
        }
        for (const QCommandLineOption* option : o.machineOptions()) {
            if (parser.isSet(*option)) {
                return "--" + option->names().back() + " needs a command";
            }
        }
        return {};
    }
    // These commands had their own check in misplacedDesignOption; the rules below are for those
    // that work on a design's arches.
    if (writesADesign(r)) {
        return {};
    }
    if (parser.isSet(o.half) &&
        (r.action == Action::Show || r.action == Action::Fit || r.kind != Kind::Cross)) {
        return "--half is for cross arches";
    }
    if (parser.isSet(o.lineWidth) && r.action != Action::Print) {
        return "--line-width is for print";
    }
    // Map and graduation can write pages just as print does, so the paper, the correction and the
    // check bars apply to all three.
    const bool pages =
        r.action == Action::Print || r.action == Action::Map || r.action == Action::Graduation;
    if ((parser.isSet(o.correction) || parser.isSet(o.noCheckBar)) && !pages) {
        return "--correction and --no-check-bar are for print, map and graduation";
    }
    if (parser.isSet(o.paper) && !pages) {
        return "--paper is for print, map and graduation";
    }
    if (parser.isSet(o.size) && r.action != Action::Draw) {
        return "--size is for draw";
    }
    if (parser.isSet(o.yScale) && !(r.action == Action::Draw && r.kind == Kind::Long)) {
        return "--y-scale is for draw long";
    }
    const bool cutOption = parser.isSet(o.depth) || parser.isSet(o.form) || parser.isSet(o.dxf) ||
                           parser.isSet(o.labelHeight) || parser.isSet(o.noLabels);
    if (cutOption && r.action != Action::Export) {
        return "--depth, --template, --dxf, --label-height and --no-labels are for export";
    }
    for (const QCommandLineOption* option : o.machineOptions()) {
        if (parser.isSet(*option) && r.action != Action::Export) {
            return "--" + option->names().back() + " is for export";
        }
    }
    if (parser.isSet(o.output) && r.action == Action::Show) {
        return "show writes to standard output";
    }
    return misplacedFitOption(parser, o, r);
}

// --sheet WxH: millimetres, each side from 20 to 3000.
std::optional<SheetSize> sheetOf(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,4}(?:\\.\\d+)?)[xX](\\d{1,4}(?:\\.\\d+)?)$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const SheetSize size{match.captured(1).toDouble(), match.captured(2).toDouble()};
    const auto good = [](double side) { return side >= kMinSheetSide && side <= kMaxSheetSide; };
    return good(size.width) && good(size.height) ? std::optional(size) : std::nullopt;
}

// Reads --each and --sheet before --gap, because the check of the gap depends on whether there is
// a sheet.
QString readSheetValues(const QCommandLineParser& parser, const Options& o, CommandRequest& r) {
    r.each = parser.isSet(o.each);
    if (parser.isSet(o.sheet)) {
        r.sheet = sheetOf(parser.value(o.sheet));
        if (!r.sheet) {
            return "--sheet needs WxH in millimetres, each from 20 to 3000";
        }
        if (r.each) {
            return "--sheet and --each are two ways to split the file: give one";
        }
    }
    if (parser.isSet(o.gap)) {
        bool ok = false;
        r.gap = parser.value(o.gap).trimmed().toDouble(&ok);
        // Asked before the value is judged, so a gap without a sheet is answered with the real
        // reason even when its number is bad too.
        if (!r.sheet) {
            return "--gap is for --sheet";
        }
        if (!ok || !(r.gap >= 0.0) || r.gap > 100.0) {
            return "--gap needs millimetres from 0 to 100";
        }
    }
    return {};
}

// The export's template form, depth and DXF version.
QString readCutValues(const QCommandLineParser& parser, const Options& o, CommandRequest& r) {
    // Each option changes the request only when it is given, so the defaults of the request stand
    // otherwise.
    if (parser.isSet(o.depth)) {
        bool ok = false;
        const double depth = parser.value(o.depth).trimmed().toDouble(&ok);
        if (!ok || !(depth >= kMinTemplateDepth) || depth > kMaxTemplateDepth) {
            return "--depth needs millimetres from 5 (the thinnest card that stands) to 1000";
        }
        r.cut.depth = depth;
    }
    if (parser.isSet(o.labelHeight)) {
        bool ok = false;
        const double height = parser.value(o.labelHeight).trimmed().toDouble(&ok);
        if (!ok || !(height >= kMinLabelHeight) || height > kMaxLabelHeight) {
            return "--label-height needs millimetres from 2 (the least a laser engraves legibly) "
                   "to 20";
        }
        r.cut.labelHeight = height;
    }
    // The flag is negative and the field positive, so labels are on unless --no-labels is given.
    r.cut.labels = !parser.isSet(o.noLabels);
    r.cut.notch = parser.isSet(o.notch);
    if (parser.isSet(o.text)) {
        const QString form = parser.value(o.text);
        if (form != "text" && form != "strokes") {
            return "--text is text or strokes";
        }
        r.cut.strokes = form == "strokes";
    }
    if (parser.isSet(o.kerf)) {
        bool ok = false;
        // The value goes straight into the request before it is checked. That does no harm,
        // because a message from here makes parseCommandArguments give no request at all.
        r.kerf = parser.value(o.kerf).trimmed().toDouble(&ok);
        // Zero is refused: cutting without an offset is done by leaving the option out. With
        // --kerf 0.15 the outlines move out by 0.075 mm.
        if (!ok || !(r.kerf > 0.0) || r.kerf > kMaxKerf) {
            return "--kerf needs millimetres above 0, at most 3";
        }
    }
    if (parser.isSet(o.tolerance)) {
        bool ok = false;
        r.tolerance = parser.value(o.tolerance).trimmed().toDouble(&ok);
        // 0 keeps the printer's samples, for a program that wants every point of the curve.
        const bool sampled = ok && r.tolerance == 0.0;
        // Zero passes through its own exception and anything else must reach the minimum: 0.005 is
        // taken, 0 is taken as "samples", and 0.0005 is refused for being neither.
        if (!ok || (!sampled && !(r.tolerance >= kMinTolerance)) || r.tolerance > kMaxTolerance) {
            return "--tolerance needs millimetres from 0.001 to 0.5, or 0 for the samples";
        }
    }
    if (const QString why = readSheetValues(parser, o, r); !why.isEmpty()) {
        return why;
    }
    if (parser.isSet(o.hole)) {
        bool ok = false;
        r.cut.holeDiameter = parser.value(o.hole).trimmed().toDouble(&ok);
        // The lower bound is typed in here and the upper one is a constant; the message repeats
        // both as text, so all of them must change together.
        if (!ok || !(r.cut.holeDiameter >= 1.0) || r.cut.holeDiameter > kMaxHoleDiameter) {
            return "--hole needs a diameter in millimetres from 1 to 20";
        }
    }
    if (parser.isSet(o.form)) {
        const QString form = parser.value(o.form);
        // Both words are checked first, so the choice below can treat whatever is not gauge as
        // section. The DXF version is read in the same way.
        if (form != "gauge" && form != "section") {
            return "--template is gauge or section";
        }
        r.cut.form = form == "gauge" ? TemplateForm::Gauge : TemplateForm::Section;
    }
    if (parser.isSet(o.dxf)) {
        const QString version = parser.value(o.dxf);
        if (version != "r2000" && version != "r12") {
            return "--dxf is r2000 or r12";
        }
        r.dxfVersion = version == "r12" ? DxfVersion::R12 : DxfVersion::R2000;
    }
    return {};
}

// The solid's --margin and --max-triangles, as the map and the graduation take them.
QString readSolidValues(const QCommandLineParser& parser, const Options& o, CommandRequest& r) {
    if (parser.isSet(o.margin)) {
        bool ok = false;
        const double margin = parser.value(o.margin).trimmed().toDouble(&ok);
        if (!ok || !(margin >= 0.0) || margin > kMaxSolidMargin) {
            return "--margin needs millimetres from 0 to 50";
        }
        r.margin = margin;
    }
    if (parser.isSet(o.maxTriangles)) {
        bool ok = false;
        // Read as a whole number, so "1.5" and "1e6" do not convert and are refused along with 0.
        const qulonglong most = parser.value(o.maxTriangles).trimmed().toULongLong(&ok);
        if (!ok || most < 1 || most > kMaxSolidFacets) {
            return "--max-triangles needs a whole number from 1 to 100000000";
        }
        r.maxFacets = static_cast<std::size_t>(most);
    }
    return {};
}

// --correction X,Y: both factors, each one a printer could need.
std::optional<PrinterCorrection> correctionOf(const QString& text) {
    // Exactly two parts are needed: "1.002,0.998" gives them, a single factor gives one, and
    // factors written with decimal commas, as in "1,002,0,998", give four.
    const QStringList parts = text.split(',');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    // The comma separates the factors, so each is read with its point.
    const std::optional<double> x = readPrinterCorrection(parts[0].toStdString());
    const std::optional<double> y = readPrinterCorrection(parts[1].toStdString());
    // One bad factor spoils the pair, so a correction is never applied along one direction only by
    // mistake.
    if (!x || !y) {
        return std::nullopt;
    }
    return PrinterCorrection{*x, *y};
}

// Without --correction the optional stays empty, and machineSettingsFor then keeps the factors
// from the program folder.
QString readPageValues(const QCommandLineParser& parser, const Options& o, CommandRequest& r) {
    r.noCheckBar = parser.isSet(o.noCheckBar);
    if (parser.isSet(o.correction)) {
        r.correction = correctionOf(parser.value(o.correction));
        if (!r.correction) {
            return "--correction needs X,Y, each from 0.9 to 1.1";
        }
    }
    return {};
}

// Finishes the reading for map: interval, grid, the solid's values, the outline and the output,
// whose ending is checked last.
QString readMapValues(const QCommandLineParser& parser, const Options& o, CommandRequest& r) {
    if (parser.isSet(o.interval)) {
        // No flag is needed for bad text: a failed conversion gives 0, which is none of the three
        // values. They are exact in binary, so comparing them with != is reliable.
        const double interval = parser.value(o.interval).trimmed().toDouble();
        if (interval != 0.5 && interval != 1.0 && interval != 2.0) {
            return "--interval is 0.5, 1 or 2 (millimetres)";
        }
        r.interval = interval;
    }
    if (parser.isSet(o.grid)) {
        bool ok = false;
        const double step = parser.value(o.grid).trimmed().toDouble(&ok);
        if (!ok || !(step >= kMinGridStep) || step > kMaxGridStep) {
            return "--grid needs millimetres from 0.1 to 50";
        }
        r.gridStep = step;
    }
    if (const QString why = readSolidValues(parser, o, r); !why.isEmpty()) {
        return why;
    }
    // Empty when the option is not given, which commandInputs takes to mean that there is no
    // outline drawing to protect.
    r.outline = parser.value(o.outline);
    r.output = parser.value(o.output);
    if (r.output.isEmpty()) {
        return "an output file is needed (-o FILE)";
    }
    // PNG is tested separately because only map writes it; graduation relies on isPlateMapOutput
    // alone.
    return isPlateMapOutput(r.output) || fileFormatOf(r.output) == FileFormat::Png
               ? QString()
               : "map writes .pdf, .svg, .dxf, .csv, .stl or .png";
}

// The graduation's chart interval, its table's and solid's grid, and its output.
QString readGraduationValues(const QCommandLineParser& parser, const Options& o,
                             CommandRequest& r) {
    // Set first, so the chart starts from its own default interval and not from the one the
    // request came with; --interval then replaces it.
    r.interval = kDefaultChartInterval;
    if (parser.isSet(o.interval)) {
        // The number 0.1 has no exact binary form, but the text "0.1" and the constant round to
        // the same double, so the comparison still holds. Bad text gives 0 and is refused.
        const double interval = parser.value(o.interval).trimmed().toDouble();
        if (interval != 0.1 && interval != 0.25 && interval != 0.5) {
            return "--interval is 0.1, 0.25 or 0.5 (millimetres) for graduation";
        }
        r.interval = interval;
    }
    if (parser.isSet(o.grid)) {
        bool ok = false;
        const double step = parser.value(o.grid).trimmed().toDouble(&ok);
        // The finest grid allowed is coarser than for map: --grid 0.1 passes there and is refused
        // here, where 0.25 is the least.
        if (!ok || !(step >= kMinGraduationGrid) || step > kMaxGridStep) {
            return "--grid needs millimetres from 0.25 to 50 for graduation";
        }
        r.gridStep = step;
    }
    if (const QString why = readSolidValues(parser, o, r); !why.isEmpty()) {
        return why;
    }
    r.outline = parser.value(o.outline);
    r.output = parser.value(o.output);
    if (r.output.isEmpty()) {
        return "an output file is needed (-o FILE)";
    }
    if (!isPlateMapOutput(r.output)) {
        return "graduation writes .pdf, .svg, .dxf, .csv or .stl";
    }
    const std::optional<FileFormat> format = fileFormatOf(bytesOfText(r.output));
    // Relies on readValues having stored r.measured before calling this function. The deviations
    // are drawn on the chart, so a table or a solid has no place for them.
    if (!r.measured.isEmpty() && format != FileFormat::Pdf && format != FileFormat::Svg) {
        return "--measured shows on the chart's pages: graduation -o OUT.pdf or OUT.svg";
    }
    return {};
}

// A number, or nothing when the text is none.
std::optional<double> numberOf(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// scale's factors: each given one within the bounds, and one way to set the length.
QString readScaleValues(const QCommandLineParser& parser, const Options& o, CommandRequest& r) {
    // Pairs each option with the field that takes its value, so the three factors share one loop
    // and one set of messages. A further factor needs a row here, and a place in the test at the
    // end that at least one was given.
    const std::pair<const QCommandLineOption*, std::optional<double>*> factors[] = {
        {&o.lengthFactor, &r.lengthFactor},
        {&o.widthFactor, &r.widthFactor},
        {&o.heightFactor, &r.heightFactor}};
    for (const auto& [option, value] : factors) {
        if (!parser.isSet(*option)) {
            continue;
        }
        const QString name = "--" + option->names().back();
        *value = numberOf(parser.value(*option));
        // An empty optional means the text was no number. This must come before the bounds are
        // checked, as **value reads the number inside the optional.
        if (!*value) {
            return name + " needs a number";
        }
        // Returns nothing for a factor within the bounds and the finished message otherwise. The
        // message comes as bytes and is turned back into a QString like the other answers here.
        if (const auto why = scaleFactorRefusal(qPrintable(option->names().back()), **value)) {
            return textOfBytes(*why);
        }
    }
    if (parser.isSet(o.toLength)) {
        r.toLength = numberOf(parser.value(o.toLength));
        if (!r.toLength || !(*r.toLength > 0.0)) {
            return "--to-length needs a plate length in millimetres above 0";
        }
        // Each of them settles the length factor, so with both given it would be unclear which one
        // holds.
        if (r.lengthFactor) {
            return "--length and --to-length both set the length; give one";
        }
    }
    // Without this check a scale command with no factor would only write a copy of the design.
    if (!r.lengthFactor && !r.widthFactor && !r.heightFactor && !r.toLength) {
        return "scale needs --length, --width, --height or --to-length";
    }
    return {};
}

// The commands that write a design (new, scale) and the listing of the presets.
QString readDesignValues(const QCommandLineParser& parser, const Options& o, CommandRequest& r) {
    if (r.action == Action::Presets) {
        return {};
    }
    // Presets has returned above, so what is not new here is scale, which the other branch reads.
    if (r.action == Action::NewFromPreset) {
        r.preset = parser.value(o.preset).trimmed();
        if (r.preset.isEmpty()) {
            return "new needs --preset ID (quorvel presets lists them)";
        }
    } else if (const QString why = readScaleValues(parser, o, r); !why.isEmpty()) {
        return why;
    }
    r.output = parser.value(o.output);
    if (r.output.isEmpty()) {
        return "an output file is needed (-o FILE.arh)";
    }
    return {};
}

// The values of the options the command takes; an empty text when they are all good.
QString readValues(const QCommandLineParser& parser, const Options& o, CommandRequest& r) {
    // Read before the window returns below, since --home serves the window as well as the
    // commands. An empty value, as from --home "", is refused here and not taken as no folder
    // given.
    if (parser.isSet(o.home)) {
        r.home = parser.value(o.home);
        if (r.home.isEmpty()) {
            return "--home needs a folder";
        }
    }
    if (r.action == Action::Window) {
        return {};
    }
    // New, scale and presets finish in their own function; the defaults and options that follow
    // concern the other commands.
    if (writesADesign(r)) {
        return readDesignValues(parser, o, r);
    }
    r.half = parser.isSet(o.half);
    if (parser.isSet(o.lineWidth)) {
        bool ok = false;
        r.lineWidth = parser.value(o.lineWidth).toInt(&ok);
        if (!ok || r.lineWidth < 1 || r.lineWidth > kMaxLineWidth) {
            return "--line-width needs a whole number of dots from 1 to 32767";
        }
    }
    if (parser.isSet(o.paper)) {
        const auto paper = paperFromName(parser.value(o.paper).trimmed().toStdString());
        if (!paper) {
            return "--paper needs letter, legal, tabloid, a4 or a3";
        }
        r.paper = *paper;
    }
    // The default depends on the kind, so it is set after readWords and before --size, which
    // replaces it. It is set for every command that gets here, though --size itself is accepted
    // only for draw.
    r.size = r.kind == Kind::Cross ? QSize(1200, 900) : QSize(1600, 500);
    if (parser.isSet(o.size)) {
        const auto size = sizeOf(parser.value(o.size));
        if (!size) {
            return "--size needs WxH, each from 1 to 10000 pixels";
        }
        r.size = *size;
    }
    if (parser.isSet(o.yScale)) {
        const QString text = parser.value(o.yScale).trimmed();
        bool ok = false;
        const double value = text.toDouble(&ok);
        // The number is only tested here. The request keeps the trimmed text, because runCommand
        // stores it in the document as the text of a field.
        if (!ok || !std::isfinite(value)) {
            return "--y-scale needs a number";
        }
        r.yScale = text;
    }
    // Called for every command that gets here. misplacedOption has already refused the cut options
    // outside export, so for the others it only sets flags to their values for options not given.
    if (const QString why = readCutValues(parser, o, r); !why.isEmpty()) {
        return why;
    }
    if (const QString why = readPageValues(parser, o, r); !why.isEmpty()) {
        return why;
    }
    // Assigned only when the option is given: for fit, readWords has already put the second file
    // here, and a plain assignment like the one for the station below would empty it.
    if (parser.isSet(o.measured)) {
        r.measured = parser.value(o.measured);
    }
    r.station = parser.value(o.station);
    r.alsoSize = parser.isSet(o.alsoSize);
    if (r.action == Action::Map) {
        return readMapValues(parser, o, r);
    }
    if (r.action == Action::Graduation) {
        return readGraduationValues(parser, o, r);
    }
    // Map and graduation have read their outline themselves; for the commands left, this carries
    // the drawing of the inside templates and is otherwise empty.
    r.outline = parser.value(o.outline);
    if (r.action == Action::Fit) {
        // The fitted design is written only when asked for.
        r.output = parser.value(o.output);
        return {};
    }
    // Show leaves the output empty, which makes commandOutputs return no names for it.
    if (r.action != Action::Show) {
        r.output = parser.value(o.output);
        if (r.output.isEmpty()) {
            return "an output file is needed (-o FILE)";
        }
        if (r.action == Action::Export) {
            // Cut files are not pictures: their writer picks DXF or SVG by the ending.
            return cutFileFormat(bytesOfText(r.output)) ? QString() : "export writes .dxf or .svg";
        }
        // Only print and draw get here, so the format is chosen from pages or pictures and the
        // messages need only these two cases.
        const auto format = formatOf(r.output, r.action);
        if (!format) {
            return r.action == Action::Print ? "print writes .pdf or .svg"
                                             : "draw writes .bmp, .png or .svg";
        }
        r.format = *format;
    }
    return {};
}

// The commands that take files only: the design, and for fit the measured arches.
struct FileCommand {
    const char* word;
    Action action;
    // Counts the words after the command itself: fit's 2 means three words in all, and 0 means the
    // command stands alone.
    qsizetype files;
    const char* usage;
};
// Each word must also be listed in isCommandWord. If it were only here, readWords would take it
// for the name of a design and open the window.
constexpr FileCommand kFileCommands[] = {
    {"fit", Action::Fit, 2, "fit takes one design file and one measured arches file"},
    {"map", Action::Map, 1, "map takes one design file"},
    {"show", Action::Show, 1, "show takes one design file"},
    {"scale", Action::Scale, 1, "scale takes one design file"},
    {"graduation", Action::Graduation, 1, "graduation takes one design file"},
    {"presets", Action::Presets, 0, "presets takes no file"},
    {"new", Action::NewFromPreset, 0, "new takes no file: new --preset ID -o FILE.arh"},
};

// Tells a command from a design's name. A word listed here but neither in kFileCommands nor
// handled by name at the end of readWords would fall through and be treated as draw.
bool isCommandWord(const QString& word) {
    return word == "print" || word == "draw" || word == "export" || word == "show" ||
           word == "fit" || word == "map" || word == "scale" || word == "presets" ||
           word == "new" || word == "graduation";
}

// The command words: print|draw|export cross|long DESIGN, or show DESIGN; without a command,
// the window with at most one design.
QString readWords(const QStringList& words, CommandRequest& r) {
    // A first word that is no command is taken as the design, so "quorvel violin.arh" opens the
    // window with it. A design named exactly like a command, such as "show", is read as the
    // command. With no words at all, value(0) gives an empty name.
    if (words.isEmpty() || !isCommandWord(words.front())) {
        r.action = Action::Window;
        r.design = words.value(0);
        return words.size() > 1 ? "only one design file can be opened" : QString();
    }
    const QString& command = words.front();
    for (const FileCommand& c : kFileCommands) {
        if (command == QLatin1String(c.word)) {
            r.action = c.action;
            // Counts the command too: fit needs 1 + 2 = 3 words, show 1 + 1 = 2, presets 1 + 0 =
            // 1. Both too few and too many give the usage message.
            if (words.size() != 1 + c.files) {
                return QString::fromLatin1(c.usage);
            }
            // Uses value(1) and not [1], because presets and new have no second word; it gives
            // them an empty design.
            r.design = words.value(1);
            if (c.files == 2) {
                r.measured = words[2];
            }
            return {};
        }
    }
    // Only print, export and draw are left here, as kFileCommands has handled the other command
    // words.
    r.action = command == "print"    ? Action::Print
               : command == "export" ? Action::Export
                                     : Action::Draw;
    // Inside is accepted only for these two; "draw inside" goes on to the next branch and is told
    // that draw needs cross or long.
    if ((command == "export" || command == "print") && words.value(1) == "inside") {
        r.kind = Kind::Inside;
    } else if (words.size() < 2 || (words[1] != "cross" && words[1] != "long")) {
        return command +
               (command == "draw" ? " needs cross or long" : " needs cross, long or inside");
    } else {
        r.kind = words[1] == "cross" ? Kind::Cross : Kind::Long;
    }
    // Counted after the kind is settled, so "print violin.arh" is told that the kind is missing
    // and not that the number of files is wrong.
    if (words.size() != 3) {
        return command + " takes one design file";
    }
    r.design = words[2];
    return {};
}

}  // namespace

ParsedArguments parseCommandArguments(const QStringList& arguments) {
    const Options o;
    QCommandLineParser parser;
    parser.addOptions({o.output,       o.half,     o.lineWidth, o.paper,        o.size,
                       o.yScale,       o.depth,    o.form,      o.dxf,          o.labelHeight,
                       o.noLabels,     o.measured, o.station,   o.alsoSize,     o.correction,
                       o.noCheckBar,   o.interval, o.grid,      o.outline,      o.home,
                       o.help,         o.version,  o.preset,    o.lengthFactor, o.widthFactor,
                       o.heightFactor, o.toLength, o.margin,    o.maxTriangles});
    for (const QCommandLineOption* option : o.machineOptions()) {
        parser.addOption(*option);
    }
    // parse() expects the program's name first and skips it, and argumentsOf leaves that name out,
    // so one is put in front. Unlike process(), it only reports an error and does not end the
    // program.
    if (!parser.parse(QStringList{QStringLiteral("quorvel")} + arguments)) {
        return failure(parser.errorText());
    }
    CommandRequest request;
    // Answered before the words are looked at, so "quorvel print --help" works although the
    // command is incomplete. Help wins when both are given. An unknown option has already failed
    // above.
    if (parser.isSet(o.help)) {
        request.action = Action::Help;
        return {request, {}};
    }
    if (parser.isSet(o.version)) {
        request.action = Action::Version;
        return {request, {}};
    }
    // From here on, an empty text means that all is well so far, and each later step runs only
    // then.
    QString why = readWords(parser.positionalArguments(), request);
    if (why.isEmpty()) {
        why = misplacedOption(parser, o, request);
    }
    if (why.isEmpty()) {
        why = readValues(parser, o, request);
    }
    if (!why.isEmpty()) {
        return failure(why);
    }
    return {request, {}};
}

// Leaves out argv[0], the program's name. What remains is converted from the platform's own
// encoding, so that names with letters outside ASCII reach the file functions intact.
QStringList argumentsOf(int argc, char** argv) {
    QStringList words;
    for (int i = 1; i < argc; ++i) {
#ifdef _WIN32
        words << QString::fromLocal8Bit(argv[i]);  // the ANSI code page's characters
#else
        words << textOfBytes(argv[i]);  // a file name's bytes, whether UTF-8 or not
#endif
    }
    return words;
}

}  // namespace quorvel
