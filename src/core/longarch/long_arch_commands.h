// The long-arch Draw and Print commands' drawing parts, shared by the window and the command line.
#pragma once

#include <functional>

#include "document/arching_document.h"
#include "longarch/long_arch_profile.h"
#include "ports/command_outcome.h"
#include "ports/dialogs.h"
#include "ports/drawing_surface.h"

namespace quorvel {

inline constexpr const char* kEndSectionMessage =
    "Use a smaller Slope or Shape factor for the End sections";

// Shows the end-section message when the search of that end found no section; the drawing
// goes on with a flat end either way.
void reportEndSection(const EndSectionSolution& end, Dialogs& dialogs);

// The Draw button's work on the picture after the window has switched to the long-arch view:
// clear when clearOnRedraw is set, one pass of pending events, then the long arch.
CommandOutcome drawLongArchCommand(const ArchingDocument& doc, DrawingSurface& picture,
                                   Dialogs& dialogs, const std::function<void()>& processEvents);

// The Print button: the print sequence (its solver messages come first), the printer dialog,
// the header and the strips on one landscape letter page, EndDoc.
CommandOutcome printLongArchCommand(const ArchingDocument& doc, Dialogs& dialogs);

}  // namespace quorvel
