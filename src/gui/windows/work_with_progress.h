// Long work (a fine solid written to a file) run on a worker behind a progress dialog with
// Cancel, so the window answers and the user can stop it.
#pragma once

#include <QString>
#include <functional>

#include "ports/work_progress.h"

class QWidget;

namespace quorvel {

// Runs `work` on a worker while a window-modal progress dialog over `owner` shows how far it
// is; Cancel asks it to stop, and it stops at its next check. Waits for the work to end either
// way, so a file it was writing is gone or complete on return. False when it stopped on Cancel;
// what else the work threw is thrown again here. The work owns copies of all it reads.
bool runWithProgress(QWidget* owner, const QString& label, std::function<void(WorkProgress&)> work);

}  // namespace quorvel
