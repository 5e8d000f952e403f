// The graduation file beside a design: "Sample.grad" beside "Sample.arh", UTF-8 key=value
// lines; lines starting with # are notes. A design without one has the defaults of a top.
#pragma once

#include <string>
#include <vector>

#include "document/graduation.h"

namespace quorvel {

// The graduation file that belongs to the design at `designPath`.
std::string graduationPathFor(const std::string& designPath);

std::string formatGraduation(const Graduation& g);

struct GraduationRead {
    Graduation graduation;
    bool found = false;                 // the file existed and was read
    std::vector<std::string> warnings;  // lines that did not read kept their defaults
};
GraduationRead parseGraduation(const std::string& text);
// Missing: the defaults of a top, found = false. Unreadable (a folder, a pipe, no access): the
// same, with the reason as a warning.
GraduationRead readGraduationFile(const std::string& path);
// Atomic; throws FileError on failure, leaving the old file whole.
void writeGraduationFile(const std::string& path, const Graduation& g);

// Keeps the graduation beside a design just written: a graduation of its own is written, and so
// is any graduation where a file of one stands already (so it never goes stale); a design whose
// graduation was never changed from a top's defaults gets no file. Throws FileError.
void writeGraduationBeside(const std::string& designPath, const Graduation& g);

}  // namespace quorvel
