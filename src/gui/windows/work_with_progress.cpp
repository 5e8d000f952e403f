// The worker holds its own share of the progress, and the interface reads it on a timer: the
// dialog is touched only on the interface thread.
#include "windows/work_with_progress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <exception>
#include <memory>

namespace quorvel {
namespace {

// The poll also notices that the work has ended, so the call can return up to about this long
// after the worker is done.
constexpr int kPollMs = 25;
// Work done sooner shows no dialog.
constexpr int kShowAfterMs = 300;
// The dialog counts whole steps, so a fraction of 0.25 shows as 250 of 1000.
constexpr int kSteps = 1000;

// The worker writes done, error and finished, and the interface thread writes only stop. The flags
// and the fraction are atomic because both threads use them while the work runs.
class SharedProgress final : public WorkProgress {
  public:
    bool stopRequested() const override { return stop.load(); }
    void reached(double fraction) override { done.store(fraction); }

    std::atomic<bool> stop{false};
    std::atomic<double> done{0.0};
    std::atomic<bool> finished{false};
    std::exception_ptr error;  // set before finished
};

bool cancelledBy(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const WorkCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

bool runWithProgress(QWidget* owner, const QString& label,
                     std::function<void(WorkProgress&)> work) {
    // The worker's closure holds its own reference, so the state lives until both threads have let
    // go of it.
    auto shared = std::make_shared<SharedProgress>();
    QThreadPool::globalInstance()->start(std::function<void()>([shared, work = std::move(work)] {
        try {
            work(*shared);
        } catch (...) {
            shared->error = std::current_exception();
        }
        // Set last, on success and failure alike. The plain error pointer is read only after the
        // loop has seen this flag, so the two threads do not touch it at once.
        shared->finished = true;
    }));
    QProgressDialog dialog(label, QStringLiteral("Cancel"), 0, kSteps, owner);
    dialog.setObjectName(QStringLiteral("workProgress"));
    dialog.setWindowTitle(owner != nullptr ? owner->windowTitle() : label);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(kShowAfterMs);
    // Without these two, reaching the last step would reset and hide the dialog while the worker
    // may still be finishing.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Cancel only raises the flag. The loop below runs on until the worker reports that it has
    // finished.
    QObject::connect(&dialog, &QProgressDialog::canceled, [&shared] { shared->stop = true; });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (shared->finished) {
            loop.quit();
            return;
        }
        if (!dialog.wasCanceled()) {
            dialog.setValue(static_cast<int>(shared->done.load() * kSteps));
        }
    });
    poll.start(kPollMs);
    loop.exec();
    // The error decides the result, not the Cancel button: work that completes in spite of a late
    // Cancel still returns true.
    if (shared->error) {
        if (cancelledBy(shared->error)) {
            return false;
        }
        std::rethrow_exception(shared->error);
    }
    return true;
}

}  // namespace quorvel
