// The printer a Print command draws on, ready for a printed page: this machine's printer
// correction set on it and, when the machine prints them, check bars on every sheet.
#pragma once

#include <memory>

#include "document/machine_settings.h"
#include "ports/dialogs.h"
#include "ports/drawing_surface.h"

namespace quorvel {

// The printer dialog's surface made ready; nothing for Cancel. Factors of 1 set nothing and
// check bars off add nothing, so such a page is drawn exactly as the routine draws it.
std::unique_ptr<DrawingSurface> choosePrintedPage(const MachineSettings& machine, Dialogs& dialogs);

}  // namespace quorvel
