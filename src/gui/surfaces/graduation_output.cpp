// Writing the graduation's files through the map's writer and the graduation's own.
#include "surfaces/graduation_output.h"

#include "document/atomic_file.h"
#include "graduation/graduated_solid.h"
#include "graduation/graduation_table.h"
#include "surfaces/file_export.h"
#include "surfaces/file_name_text.h"

namespace quorvel {

void writeGraduationOutput(const QString& path, const GraduatedDesign& design,
                           const std::string& title, double interval, const PlateMapOutput& output,
                           const ThicknessComparison* measured) {
    const std::string file = bytesOfText(path);
    // When this is empty it equals neither format below, so the path goes to the chart writer in
    // the last branch.
    const std::optional<FileFormat> format = fileFormatOf(path);
    if (format == FileFormat::Csv) {
        writeFileAtomically(file, [&](std::FILE* out) {
            return writeGraduationTable(out, design, output.gridStep);
        });
    } else if (format == FileFormat::Stl) {
        // The whole solid is built in memory before the file writer is called, so a failure while
        // building it never touches the target.
        const std::vector<Triangle> solid = graduatedSolid(design.shape, output.gridStep);
        writeFileAtomically(file, binaryStl(solid, "Quorvel graduated plate " + title + ", mm"));
    } else {
        PlateMap chart = thicknessChart(design, title, interval);
        // A null pointer means no measurements; the marks have to be on the chart before it is
        // handed to the writer below.
        if (measured) {
            markMeasuredThickness(chart, *measured);
        }
        writePlateMapOutput(path, chart, output);
    }
}

}  // namespace quorvel
