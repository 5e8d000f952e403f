// Work done on a worker thread, so a window never waits on it: the interface polls for the
// result, and work cancelled or overtaken by newer work is dropped unseen.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>

namespace quorvel {

class BackgroundBuild final : public QObject {
    Q_OBJECT

  public:
    explicit BackgroundBuild(QObject* parent = nullptr);
    ~BackgroundBuild() override;

    BackgroundBuild(const BackgroundBuild&) = delete;
    BackgroundBuild& operator=(const BackgroundBuild&) = delete;

    // Runs `work` on a worker; work still running is dropped. The work owns copies of all it
    // reads: the window and its document may change, or go, while it runs.
    template <typename Result>
    void start(std::function<Result()> work) {
        startWork(typeid(Result), [work = std::move(work)] {
            return std::shared_ptr<void>(std::make_shared<Result>(work()));
        });
    }
    // Drops the work running; nothing is handed on.
    void cancel();
    bool running() const { return job_ != nullptr; }
    // Runs the interface's events until the work ends or is cancelled; false when cancelled.
    bool wait();

    // The result `built` announced, once; nothing when there is none of that type.
    template <typename Result>
    std::optional<Result> take() {
        std::shared_ptr<void> done = std::move(done_);
        done_.reset();
        if (!done || doneType_ == nullptr || *doneType_ != typeid(Result)) {
            return std::nullopt;
        }
        return std::move(*std::static_pointer_cast<Result>(done));
    }

  signals:
    // The work finished, on the interface thread.
    void built();

  private:
    struct Job;
    void startWork(const std::type_info& type, std::function<std::shared_ptr<void>()> work);
    void poll();

    std::shared_ptr<Job> job_;
    std::shared_ptr<void> done_;
    const std::type_info* doneType_ = nullptr;
    QTimer poll_;
};

}  // namespace quorvel
