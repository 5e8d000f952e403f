// The worker holds its own share of the job, and the work its own copies of what it reads, so
// neither a window nor its document is touched off the interface thread, and a window closed
// mid-build leaves the worker nothing to reach.
#include "windows/background_build.h"

#include <QEventLoop>
#include <QThreadPool>
#include <atomic>
#include <mutex>

namespace quorvel {
namespace {

constexpr int kPollMs = 25;

}  // namespace

struct BackgroundBuild::Job {
    const std::type_info* type = nullptr;
    std::mutex mutex;
    std::shared_ptr<void> result;
    std::atomic<bool> finished{false};
};

BackgroundBuild::BackgroundBuild(QObject* parent) : QObject(parent) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &BackgroundBuild::poll);
}

BackgroundBuild::~BackgroundBuild() {
    cancel();
}

void BackgroundBuild::startWork(const std::type_info& type,
                                std::function<std::shared_ptr<void>()> work) {
    auto job = std::make_shared<Job>();
    job->type = &type;
    job_ = job;
    done_.reset();
    auto task = [job, work = std::move(work)] {
        std::shared_ptr<void> result = work();
        const std::lock_guard<std::mutex> lock(job->mutex);
        job->result = std::move(result);
        job->finished = true;
    };
    QThreadPool::globalInstance()->start(std::function<void()>(std::move(task)));
    poll_.start();
}

void BackgroundBuild::cancel() {
    job_.reset();
    poll_.stop();
}

void BackgroundBuild::poll() {
    if (!job_ || !job_->finished) {
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(job_->mutex);
        done_ = std::move(job_->result);
        doneType_ = job_->type;
    }
    job_.reset();
    poll_.stop();
    emit built();
}

bool BackgroundBuild::wait() {
    if (!job_) {
        return false;
    }
    QEventLoop loop;
    bool ended = false;
    const auto finished = connect(this, &BackgroundBuild::built, &loop, [&] {
        ended = true;
        loop.quit();
    });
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

}  // namespace quorvel
