// The worker holds its own copy of the design and its own share of the job, so neither the
// window nor the document is touched off the interface thread, and a window closed mid-build
// leaves the worker nothing to reach.
#include "windows/plate_map_builder.h"

#include <QEventLoop>
#include <QThreadPool>
#include <atomic>
#include <mutex>

namespace quorvel {
namespace {

// Runs a plate-map build on the global thread pool and brings the result back by polling. start()
// gives the task a Job it shares with the builder, poll() moves a finished result into done_ and
// emits built(), and takeBuild() hands it over. Whichever Job job_ points at is the current build,
// so replacing or clearing that pointer is enough to drop one.
constexpr int kPollMs = 25;

}  // namespace

struct PlateMapBuilder::Job {
    std::mutex mutex;
    std::optional<PlateMapBuild> result;
    std::atomic<bool> finished{false};
};

PlateMapBuilder::PlateMapBuilder(QObject* parent) : QObject(parent) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &PlateMapBuilder::poll);
}

PlateMapBuilder::~PlateMapBuilder() {
    cancel();
}

void PlateMapBuilder::start(ArchingDocument design, double interval,
                            std::optional<PlateOutline> outline) {
    auto job = std::make_shared<Job>();
    job_ = job;
    done_.reset();
    // std::function needs a copyable callable, so the design and outline sit behind shared
    // pointers and copying the task copies neither.
    auto task = [job, doc = std::make_shared<ArchingDocument>(std::move(design)), interval,
                 outline = std::make_shared<std::optional<PlateOutline>>(std::move(outline))] {
        PlateMapBuild build = buildPlateMap(*doc, interval, std::move(*outline));
        const std::lock_guard<std::mutex> lock(job->mutex);
        job->result = std::move(build);
        // Set after the result is stored, so once poll() sees true the result is in place.
        job->finished = true;
    };
    QThreadPool::globalInstance()->start(std::function<void()>(std::move(task)));
    poll_.start();
}

void PlateMapBuilder::cancel() {
    // The task is not interrupted: it runs to its end and fills a Job that its own pointer keeps
    // alive.
    job_.reset();
    poll_.stop();
}

void PlateMapBuilder::poll() {
    if (!job_ || !job_->finished) {
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(job_->mutex);
        done_ = std::move(job_->result);
    }
    // Cleared before the signal, so running() is already false in the slots and one of them may
    // call start().
    job_.reset();
    poll_.stop();
    emit built();
}

bool PlateMapBuilder::wait() {
    if (!job_) {
        return false;
    }
    QEventLoop loop;
    bool ended = false;
    const auto finished = connect(this, &PlateMapBuilder::built, &loop, [&] {
        ended = true;
        loop.quit();
    });
    // cancel() emits nothing, so this timer watches job_ to end the loop when a build is dropped.
    QTimer check;
    connect(&check, &QTimer::timeout, &loop, [&] {
        if (!job_) {
            loop.quit();
        }
    });
    check.start(kPollMs);
    loop.exec();
    disconnect(finished);
    return ended;
}

PlateMapBuild PlateMapBuilder::takeBuild() {
    PlateMapBuild build = done_ ? std::move(*done_) : PlateMapBuild{};
    done_.reset();
    return build;
}

}  // namespace quorvel
