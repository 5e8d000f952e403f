// The printer a Print command draws on, ready for a printed page: this machine's printer
// correction set on it and, when the machine prints them, check bars on every sheet.
#pragma once

#include <functional>
#include <memory>

#include "document/machine_settings.h"
#include "ports/command_outcome.h"
#include "ports/dialogs.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// The printer dialog's surface made ready; nothing for Cancel. Factors of 1 set nothing and
// check bars off add nothing, so such a page is drawn exactly as the routine draws it.
std::unique_ptr<DrawingSurface> choosePrintedPage(const MachineSettings& machine, Dialogs& dialogs);

// Draws the document and ends it. A device that fails while drawing ends the command without a
// message, and the unfinished document is dropped so no half page comes out of the printer.
CommandOutcome printWholeDocument(DrawingSurface& printer, const std::function<void()>& draw);

// Drops an unfinished document; a device that has failed already is left as it is.
void discardDocument(DrawingSurface& printer) noexcept;

}  // namespace quorvel
