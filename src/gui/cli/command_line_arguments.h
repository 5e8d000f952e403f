// The program's arguments, checked by one parser and turned into one request: the window, a
// command, or help or version.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "export/cut_file.h"
#include "export/cut_fitting.h"
#include "export/cut_layout.h"
#include "export/cut_templates.h"
#include "surfaces/file_export.h"

namespace quorvel {

struct CommandRequest {
    enum class Action {
        Window,
        Print,
        Draw,
        Export,
        Show,
        Fit,
        Map,
        Presets,
        NewFromPreset,
        Scale,
        Graduation,
        Help,
        Version
    };
    enum class Kind { Cross, Long, Inside };  // inside: export's inside templates

    Action action = Action::Help;
    Kind kind = Kind::Cross;
    bool half = false;
    QString home;    // --home DIR, empty when not given
    QString design;  // empty for a window opened without a design
    QString output;
    FileFormat format = FileFormat::Pdf;
    int lineWidth = 6;
    PaperSize paper = PaperSize::Letter;
    QSize size;
    std::optional<QString> yScale;
    CutOptions cut;  // export: the template form and depth
    DxfVersion dxfVersion = DxfVersion::R2000;
    double kerf = 0.0;                     // export: the cut's width, 0 for none
    double tolerance = kDefaultTolerance;  // export: outlines within it; 0 as sampled
    std::optional<SheetSize> sheet;        // export: --sheet WxH
    double gap = kDefaultSheetGap;         // export: --gap, between templates on a sheet
    bool each = false;                     // export: one file a template
    QString measured;  // fit: the measured arches; print and draw cross: --measured
    QString station;   // fit: --station, empty for every measured station
    bool alsoSize = false;
    // print: --correction X,Y and --no-check-bar, over this machine's printer settings
    std::optional<PrinterCorrection> correction;
    bool noCheckBar = false;
    double interval = 1.0;  // map: the contour interval
    double gridStep = 1.0;  // map: the CSV and STL grid
    QString outline;        // map: the maker's outline drawing, empty for the derived one
    double margin = 0.0;    // map: how far the STL's surface runs past the outline
    std::optional<std::size_t> maxFacets;  // map: the STL's most facets, if given
    QString preset;                        // new: --preset ID
    // scale: the factors given (each checked against the bounds) and --to-length MM
    std::optional<double> lengthFactor;
    std::optional<double> widthFactor;
    std::optional<double> heightFactor;
    std::optional<double> toLength;
};

// The request, or why the words are not one (for the usage message).
struct ParsedArguments {
    std::optional<CommandRequest> request;
    std::string error;
};

// arguments without the program name.
ParsedArguments parseCommandArguments(const QStringList& arguments);

// The arguments of main without the program name, each of its bytes kept (a file name need not
// be UTF-8; bytesOfText gives them back).
QStringList argumentsOf(int argc, char** argv);

}  // namespace quorvel
