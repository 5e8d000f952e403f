// The cross-arch Draw and Print commands' drawing parts, shared by the window and the command line.
#pragma once

#include <functional>

#include "document/arching_document.h"
#include "ports/command_outcome.h"
#include "ports/dialogs.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// The Draw button's work on the picture after the window has switched to the cross-arch view:
// clear when clearOnRedraw is set, pen to (0, 0), one pass of pending events, then full or half
// arches by crossArchMode. Messages go to dialogs.
CommandOutcome drawCrossArches(const ArchingDocument& doc, DrawingSurface& picture,
                               Dialogs& dialogs, const std::function<void()>& processEvents);

// The Print button: check, printer dialog, one landscape page, EndDoc.
CommandOutcome printCrossArches(const ArchingDocument& doc, Dialogs& dialogs);

}  // namespace quorvel
