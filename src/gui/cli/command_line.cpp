// The command line without a window: print and draw to files, show the design as text.
#include "cli/command_line.h"

#include <QGuiApplication>
#include <QLocale>
#include <functional>
#include <iostream>
#include <memory>

#include "cli/command_files.h"
#include "cli/command_line_arguments.h"
#include "cli/export_command.h"
#include "cli/fit_command.h"
#include "cli/graduation_command.h"
#include "cli/map_command.h"
#include "cli/preset_commands.h"
#include "cli/scale_command.h"
#include "crossarch/cross_arch_commands.h"
#include "document/arching_file.h"
#include "document/design_listing.h"
#include "document/file_error.h"
#include "document/machine_settings.h"
#include "longarch/long_arch_commands.h"
#include "paper/sheet_tally.h"
#include "ports/headless_dialogs.h"
#include "surfaces/file_export.h"
#include "surfaces/file_name_text.h"
#include "surfaces/paint_surface.h"

namespace quorvel {
namespace {

using Action = CommandRequest::Action;
using Kind = CommandRequest::Kind;

// Runs one parsed command and turns its result into an exit status. runCommandLine answers help
// and version at once; for the rest it installs the Qt message filter, makes sure an application
// object exists and hands over to runCommand. There, presets and new leave first; the other
// commands have their output names checked, then one ArchingDocument gets its machine settings and
// its design, and the action picks the function that finishes the work. Print and draw finish
// here, in runPrint and runDraw, which share the habit of checking first whether the drawing was
// stopped and then whether the file was written.
constexpr int kExitStopped = 1;
// Pixels per inch of the pictures: at 96, the default cross picture of 1200 by 900 pixels stands
// for 12.5 by 9.375 inches, about 317.5 by 238.1 mm.
constexpr double kPictureDpi = 96.0;

// Uses bytesOfText, as commandInputs and commandOutputs do, so a path becomes the same bytes when
// it is checked as when the design is opened.
std::string std8(const QString& s) {
    return bytesOfText(s);
}

// An empty error text still gives a message: the device I/O error's number and standard
// description stand in, so a failed write does not end in silence.
void reportWriteFailure(const QString& error) {
    std::cerr << (error.isEmpty() ? errorMessage(static_cast<int>(ErrorNumber::DeviceIoError),
                                                 standardDescription(ErrorNumber::DeviceIoError))
                                  : std8(error))
              << '\n';
}

// Reads the design as the window's Retrieve would, leaving the file as it is. Every read that
// does not fill the document stops the command with its message, even where the window ends
// silently: a script must not take an empty template for the design. Stations out of order
// are only a warning.
bool readDesign(ArchingDocument& doc, const QString& path) {
    const ReadReport report = readArchingFile(doc, std8(path), ShortFile::LeaveAsIs);
    // Tested before the order of the stations, so the warning below is given only for a design
    // that was really read.
    if (!report.filled()) {
        std::cerr << report.message << '\n';
        return false;
    }
    if (!report.stationsRise) {
        std::cerr << kStationsOutOfOrderMessage << '\n';
    }
    return true;
}

// Runs a print function against dialogs whose page surface is a file. The function asks the
// dialogs for its surface, the lambda makes it from the request, and the result of the writing
// comes back through the shared outcome. The callable is a parameter so that the cross, long and
// inside pages all go through the same two checks at the end.
int runPrint(const CommandRequest& r, const std::function<CommandOutcome(Dialogs&)>& print) {
    // Shared, because the lambda below keeps its own copy of the pointer and passes it on to the
    // page surface, while this function reads the result after the printing.
    auto outcome = std::make_shared<FileOutcome>();
    // The check in runCommand names the output as for a single sheet, since commandOutputs takes
    // one sheet unless told otherwise. An SVG print may come to several files, so the list of
    // inputs travels with the outcome to where the pages are written.
    outcome->guard = commandInputs(r);
    // Declared before the dialogs, which are given only the bare pointer: locals are destroyed in
    // reverse order, so the metrics outlive them.
    const std::unique_ptr<DrawingSurface> metrics = makePageMetrics();
    HeadlessDialogs dialogs(
        &std::cerr,
        [&r, outcome]() { return makePageFileSurface(r.output, r.format, outcome, r.paper); },
        OpeningSheet{sheetWithMargins(r.paper), metrics.get()});
    // No message is added here: the dialogs were given standard error for theirs.
    if (print(dialogs) == CommandOutcome::Stopped) {
        return kExitStopped;
    }
    // A completed print is not yet a written file, so this second check decides between status 0
    // and a reported failure.
    if (!outcome->written) {
        reportWriteFailure(outcome->error);
        return kExitStopped;
    }
    return 0;
}

// exportPicture prepares the canvas and calls the lambda to fill it; the lambda wraps the canvas
// in a PaintSurface and runs the same drawing functions for every picture format. Its return value
// tells exportPicture whether the drawing was completed.
int runDraw(const ArchingDocument& doc, const CommandRequest& r) {
    HeadlessDialogs dialogs(&std::cerr);
    const FileOutcome outcome = exportPicture(
        r.output, r.format, PictureOptions{r.size, kPictureDpi}, [&](const PictureCanvas& canvas) {
            PaintSurface surface(&canvas.device, canvas.sizeMm.width(), canvas.sizeMm.height(),
                                 canvas.scale);
            // Both drawing functions take a callback; no window is waiting for events here, so it
            // does nothing.
            const auto noEvents = [] {};
            // Anything but Cross is Long at this point: readWords accepts the word inside for
            // print and export, and refuses it for draw.
            const CommandOutcome drawn = r.kind == Kind::Cross
                                             ? drawCrossArches(doc, surface, dialogs, noEvents)
                                             : drawLongArchCommand(doc, surface, dialogs, noEvents);
            return drawn == CommandOutcome::Completed;
        });
    // Looked at before the written flag, so that a drawing that was stopped is not reported as a
    // device error as well.
    if (outcome.aborted) {
        return kExitStopped;
    }
    if (!outcome.written) {
        reportWriteFailure(outcome.error);
        return kExitStopped;
    }
    return 0;
}

// Writing the output must never replace what it was made from, nor a node that is no file.
bool outputRefused(const CommandRequest& r) {
    // For fit without -o, commandOutputs returns no names, so the guard has nothing to compare
    // with the inputs.
    if (const auto refusal = outputRefusal(r)) {
        std::cerr << *refusal << '\n';
        return true;
    }
    return false;
}

// This machine's printer settings, as the window would have them in the program folder, with
// the command's own options over them.
MachineSettings machineSettingsFor(const CommandRequest& r, const ProgramFolderLookup& lookup) {
    // An empty lookup means that --home is taken as it stands. If the folder is empty too, no file
    // is read and the defaults of MachineSettings remain.
    const QString folder = lookup ? lookup(r.home) : r.home;
    MachineSettings machine;
    if (!folder.isEmpty()) {
        machine = readMachineSettings(machineSettingsPath(std8(folder)));
    }
    // Comes after the file is read, so the option wins. Both factors are replaced together:
    // --correction 1.01,0.99 gives X 1.01 and Y 0.99, whatever quorvel.ini says.
    if (r.correction) {
        machine.printerCorrectionX = r.correction->x;
        machine.printerCorrectionY = r.correction->y;
    }
    // The option can only switch the bars off; without it the setting from the file, or the
    // default, stands.
    if (r.noCheckBar) {
        machine.printCheckBars = false;
    }
    return machine;
}

// Keeps the order of the lookup, as the folders are searched in that order. Empty names are
// dropped, so without a lookup and without --home the result is an empty list, not a list with one
// nameless folder.
std::vector<std::string> dataFoldersFor(const CommandRequest& r, const DataFoldersLookup& lookup) {
    std::vector<std::string> folders;
    for (const QString& folder : lookup ? lookup(r.home) : QStringList{r.home}) {
        if (!folder.isEmpty()) {
            folders.push_back(std8(folder));
        }
    }
    return folders;
}

// The order of the steps matters: outputs are checked before anything is read, and the document is
// complete before an action uses it. Each action returns its own status, so a new one needs its
// branch above the final runDraw, or it would be drawn as a picture.
int runCommand(const CommandRequest& r, const ProgramFolderLookup& programFolder,
               const DataFoldersLookup& dataFolders) {
    // Presets and new start from the data folders and not from a design. Their r.design is empty,
    // so they must leave before the design is checked and read.
    if (r.action == Action::Presets) {
        return runPresets(dataFoldersFor(r, dataFolders));
    }
    if (r.action == Action::NewFromPreset) {
        return runNewFromPreset(r, dataFoldersFor(r, dataFolders));
    }
    if (outputRefused(r)) {
        return kExitStopped;
    }
    ArchingDocument doc;
    doc.setDecimalSeparator(std8(QLocale().decimalPoint()));
    doc.setMachineSettings(machineSettingsFor(r, programFolder));
    if (!readDesign(doc, r.design)) {
        return kExitStopped;
    }
    if (r.action == Action::Show) {
        std::cout << listDesign(doc);
        std::cout.flush();
        return 0;
    }
    if (r.action == Action::Fit) {
        return runFit(doc, r);
    }
    if (r.action == Action::Map) {
        return runMap(doc, r);
    }
    if (r.action == Action::Scale) {
        return runScale(doc, r);
    }
    if (r.action == Action::Graduation) {
        return runGraduation(doc, r);
    }
    // Inside templates leave here, ahead of the general export at the end, which would otherwise
    // receive them.
    if (r.action == Action::Export && r.kind == Kind::Inside) {
        return runInsideExport(doc, r);
    }
    // Print, draw and the cross and long exports come this far. Of these, misplacedOption lets
    // only print cross and draw cross carry a --measured file.
    if (!loadMeasuredForCommand(doc, r)) {
        return 1;
    }
    // Set without asking for the action, because misplacedOption has already refused --line-width
    // outside print and --half outside the cross arches. Elsewhere the request's defaults go in.
    doc.setPrinterLineWidth(r.lineWidth);
    doc.setCrossArchMode(r.half ? CrossArchMode::Half : CrossArchMode::Full);
    // Without --y-scale the field keeps what it held after the design was read.
    if (r.yScale) {
        doc.setText(Field::YScaleFactor, std8(*r.yScale));
    }
    if (r.action == Action::Print) {
        if (r.kind == Kind::Inside) {
            // runInsidePrint makes the print callable itself and passes it back through this
            // lambda, so the inside pages share runPrint's guard, surface and checks.
            return runInsidePrint(doc, r, [&r](const auto& print) { return runPrint(r, print); });
        }
        return runPrint(r, [&doc, &r](Dialogs& dialogs) {
            return r.kind == Kind::Cross ? printCrossArches(doc, dialogs)
                                         : printLongArchCommand(doc, dialogs);
        });
    }
    if (r.action == Action::Export) {
        return runExport(doc, r);
    }
    // Draw is the one command left, the others having returned above.
    return runDraw(doc, r);
}

// Qt's own diagnostics (a missing runtime folder, a font fallback) would mix with the program's
// messages on standard error, which scripts read: only its critical errors are let through.
void criticalQtMessagesOnly(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // After a fatal message Qt ends the program once the handler returns, so this line may be the
    // last a script sees.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << text.toStdString() << '\n';
    }
}

// Swaps the message handler for as long as the object lives: the member's initialiser installs the
// new one and keeps the old, and the destructor puts the old one back. A copy would restore the
// handler a second time, and at the wrong moment, so copying is deleted.
struct QtMessageFilter {
    QtMessageHandler previous = qInstallMessageHandler(criticalQtMessagesOnly);
    ~QtMessageFilter() { qInstallMessageHandler(previous); }
    // Has to be written out, since declaring a copy constructor, even a deleted one, takes away
    // the implicit default constructor.
    QtMessageFilter() = default;
    QtMessageFilter(const QtMessageFilter&) = delete;
    QtMessageFilter& operator=(const QtMessageFilter&) = delete;
};

// Only pictures and pages need fonts and a paint engine; the rest starts as fast as --version.
bool drawsAPicture(const CommandRequest& r) {
    // Map and graduation count whatever their output is, so a .csv or .stl from them also starts
    // the GUI application.
    return r.action == Action::Print || r.action == Action::Draw || r.action == Action::Map ||
           r.action == Action::Graduation;
}

}  // namespace

int runCommandLine(const CommandRequest& r, int argc, char** argv,
                   const ProgramFolderLookup& programFolder, const DataFoldersLookup& dataFolders) {
    if (r.action == Action::Help) {
        std::cout << commandLineUsage();
        return 0;
    }
    if (r.action == Action::Version) {
        std::cout << "quorvel " << QUORVEL_VERSION << '\n';
        return 0;
    }
    // Made before the application object, so messages from Qt's own start-up are filtered too, and
    // destroyed after it.
    const QtMessageFilter filter;
    // Qt allows one application object at a time, so a caller's existing one is used as it is.
    if (QCoreApplication::instance() != nullptr) {
        return runCommand(r, programFolder, dataFolders);
    }
    if (!drawsAPicture(r)) {
        // Not used by name, but it must live until the command returns. It keeps a reference to
        // argc, a parameter that outlives it.
        const QCoreApplication app(argc, argv);
        return runCommand(r, programFolder, dataFolders);
    }
    // No display is needed: without a platform chosen the offscreen one is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Has to happen before QGuiApplication is constructed, because the platform is chosen
        // during its construction.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication app(argc, argv);
    return runCommand(r, programFolder, dataFolders);
}

// The ranges and defaults in this text are typed in by hand and repeat limits checked in
// command_line_arguments.cpp. A changed limit must be changed here as well: the 1000 of --depth,
// for example, is kMaxTemplateDepth there.
std::string commandLineUsage() {
    return "Usage:\n"
           "  quorvel [--home DIR] [DESIGN.arh]\n"
           "      opens the window; a design given is retrieved after start-up\n"
           "  quorvel [--home DIR] COMMAND ..., where COMMAND is one of:\n"
           "  quorvel print cross [--half] DESIGN.arh -o OUT.pdf|OUT.svg [--line-width N]\n"
           "                      [--paper letter|legal|tabloid|a4|a3]\n"
           "  quorvel print long DESIGN.arh -o OUT.pdf|OUT.svg [--line-width N]\n"
           "                     [--paper letter|legal|tabloid|a4|a3]\n"
           "  quorvel draw cross [--half] DESIGN.arh -o OUT.bmp|OUT.png|OUT.svg [--size WxH]\n"
           "  quorvel draw long DESIGN.arh -o OUT.bmp|OUT.png|OUT.svg [--size WxH] [--y-scale F]\n"
           "  quorvel export cross [--half] DESIGN.arh -o OUT.dxf|OUT.svg [--depth MM]\n"
           "                       [--template gauge|section] [--dxf r2000|r12]\n"
           "                       [--label-height MM] [--no-labels]\n"
           "  quorvel export long DESIGN.arh -o OUT.dxf|OUT.svg [--depth MM]\n"
           "                       [--template gauge|section] [--dxf r2000|r12]\n"
           "                       [--label-height MM] [--no-labels]\n"
           "      --depth is 5 to 1000 (25); --label-height is 2 to 20 (2), smaller on a card\n"
           "      too small for it, down to 2, and a line that does not fit even so is left out\n"
           "      with a warning; --no-labels cuts the cards without labels\n"
           "  quorvel export ... [--kerf MM] [--notch] [--hole D]\n"
           "      --kerf moves every cut outline out by half of MM (above 0, at most 3; a laser\n"
           "      cuts 0.075 to 0.17) so the template keeps its size; --notch cuts a 2 mm V into\n"
           "      the straight edge at each full cross-arch card's centre line; --hole D cuts a\n"
           "      hanging hole of D mm (1 to 20) 3 mm in from the straight edge's left corner\n"
           "  quorvel export ... [--sheet WxH [--gap MM]] [--each]\n"
           "      --sheet lays the templates out on sheets of W x H mm (the area the machine may\n"
           "      cut), MM apart (5), turned a quarter where that fits, one file a sheet:\n"
           "      OUT-1.dxf, OUT-2.dxf, ... (OUT.dxf when one sheet holds them); a template\n"
           "      longer than the sheet is cut into equal pieces labelled LB 1/2, LB 2/2, ...\n"
           "      that lock together with a dovetail cut in the card's depth; --each writes\n"
           "      one file a template instead\n"
           "  quorvel export ... [--text text|strokes]\n"
           "      strokes writes every label as single-stroke lines (the Hershey simplex font)\n"
           "      for a laser or router to engrave in one pass; text (the default) as text\n"
           "  quorvel export ... [--tolerance MM]\n"
           "      every cut outline as lines and arcs within MM (0.001 to 0.5; 0.005 serves)\n"
           "      of the exact curve, none shorter than 0.05 mm, for controllers that take one\n"
           "      move a line; without it the outlines are the printer's samples\n"
           "  quorvel print cross ... --measured MEASURED.csv   (and draw cross)\n"
           "  quorvel fit DESIGN.arh MEASURED.csv [--station ID] [--also-size] [-o NEW.arh]\n"
           "  quorvel print ... [--correction X,Y] [--no-check-bar]\n"
           "      X and Y stretch the page along its width and height (0.9 to 1.1) over the\n"
           "      printer correction of the program folder's quorvel.ini; --no-check-bar leaves\n"
           "      out the 100 mm check bars\n"
           "  quorvel map DESIGN.arh -o OUT.pdf|OUT.svg|OUT.dxf|OUT.csv|OUT.stl|OUT.png\n"
           "                       [--interval MM] [--grid MM]\n"
           "                       [--outline OUTLINE.svg|OUTLINE.dxf]\n"
           "                       [--margin MM] [--max-triangles N] (the STL's)\n"
           "  quorvel show DESIGN.arh\n"
           "  quorvel presets\n"
           "      lists the designs of real instruments shipped with the program, with sources\n"
           "  quorvel new --preset ID -o FILE.arh\n"
           "  quorvel scale DESIGN.arh [--length F] [--width F] [--height F] [--to-length MM]\n"
           "                -o NEW.arh\n"
           "      F scales the positions and plate length, the widths and edge lengths, or the\n"
           "      heights, rises and edge thicknesses (0.25 to 4); --to-length sets the length\n"
           "      factor from the plate length wanted\n"
           "  quorvel graduation DESIGN.arh -o OUT.pdf|OUT.svg|OUT.dxf|OUT.csv|OUT.stl\n"
           "                     [--interval 0.1|0.25|0.5] [--grid MM] [--paper P]\n"
           "                     [--measured THICKNESSES.csv]\n"
           "      the thickness chart, the table of outside, inside and thickness, or the\n"
           "      hollowed plate as a solid, from DESIGN.grad beside the design (a top's\n"
           "      defaults without one); says the plate's weight. --measured marks each\n"
           "      point of an x_mm,y_mm,thickness_mm file on the chart with its deviation\n"
           "      from the plate's thickness there, and says the largest and rms deviation\n"
           "  quorvel print inside DESIGN.arh -o OUT.pdf|OUT.svg [--paper P]\n"
           "  quorvel export inside DESIGN.arh -o OUT.dxf|OUT.svg [--depth MM]\n"
           "      the inside templates, one card per station\n"
           "  --home DIR   the program folder, which keeps quorvel.par, quorvel.ini, Dirfile.ini\n"
           "               and arching-files\n"
           "  --help       show this text\n"
           "  --version    show the program's version\n";
}

}  // namespace quorvel
