// "Save Arches to BitMap": saves the cross-arch picture as a Windows bitmap under a path the user
// confirms or types.
#pragma once

#include <QImage>

#include "document/arching_document.h"
#include "ports/dialogs.h"

namespace quorvel {

inline constexpr const char* kBitmapPrompt =
    "Click OK to use default path, or enter new path and name for the bitmap file";

// Ends silently on an empty answer; every failure is a message, and the picture is never touched.
void saveArchesToBitmap(const ArchingDocument& doc, Dialogs& dialogs, const QImage& picture);

}  // namespace quorvel
