// The progress nobody watches, and the check the long loops make.
#include "ports/work_progress.h"

namespace quorvel {
namespace {

class NoProgress final : public WorkProgress {
  public:
    bool stopRequested() const override { return false; }
    void reached(double) override {}
};

}  // namespace

WorkProgress& noProgress() {
    // Holds no state: every caller may share it.
    static NoProgress none;
    return none;
}

void checkProgress(WorkProgress& progress, double fraction) {
    progress.reached(fraction);
    if (progress.stopRequested()) {
        throw WorkCancelled();
    }
}

}  // namespace quorvel
