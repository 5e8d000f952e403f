// Reaching the DXF writer through its module's one entry.
#include "places/dxf_module.h"

#include <QString>

#include "document/file_error.h"
#include "places/program_module.h"

namespace quorvel {

// Looks up the module's entry by name on each call and turns a failed lookup into a FileError
// carrying the loader's reason.
std::string cutDrawingDxfFromModule(const CutDrawing& drawing, DxfVersion version) {
    QString error;
    const auto entry =
        reinterpret_cast<DxfEncoderEntry>(programModuleEntry(kDxfModule, kDxfEncoderEntry, error));
    if (entry == nullptr) {
        throw FileError(ErrorNumber::FileNotFound,
                        "The DXF writer could not be loaded: " + error.toStdString());
    }
    // The entry takes no arguments and returns the writer, which the second call runs.
    return entry()(drawing, version);
}

}  // namespace quorvel
