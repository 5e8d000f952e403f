// How a long piece of work (a fine solid written to a file) says how far it is, and learns that
// the user asked it to stop.
#pragma once

#include <exception>

namespace quorvel {

class WorkProgress {
  public:
    virtual ~WorkProgress() = default;
    // Read by the work at each of its checks; true once the user asked it to stop.
    virtual bool stopRequested() const = 0;
    // The part of the work done, 0 to 1.
    virtual void reached(double fraction) = 0;
};

// Thrown at a check once a stop was asked: the work unwinds, and a file it was writing is
// dropped with the temporary file, so the old file at that path stays as it was.
class WorkCancelled final : public std::exception {
  public:
    const char* what() const noexcept override { return "the work was cancelled"; }
};

// The progress of work nobody watches: it never stops.
WorkProgress& noProgress();

// One stage of larger work: its 0 to 1 is the whole's `from` to `to`.
class StageProgress final : public WorkProgress {
  public:
    StageProgress(WorkProgress& whole, double from, double to)
        : whole_(whole), from_(from), to_(to) {}
    bool stopRequested() const override { return whole_.stopRequested(); }
    void reached(double fraction) override { whole_.reached(from_ + fraction * (to_ - from_)); }

  private:
    WorkProgress& whole_;
    double from_;
    double to_;
};

// Says how far the work is, then throws WorkCancelled if a stop was asked.
void checkProgress(WorkProgress& progress, double fraction);

}  // namespace quorvel
