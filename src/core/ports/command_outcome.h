// How a drawing or printing command ended, for the command line's exit status.
#pragma once

namespace quorvel {

enum class CommandOutcome {
    Completed,  // drew or printed everything (a message that does not stop it may have shown)
    Stopped,    // a message stopped it (an empty field, "Body length too long", ...)
    Cancelled,  // the user cancelled a dialog, or the device failed after it; nothing shown
};

}  // namespace quorvel
