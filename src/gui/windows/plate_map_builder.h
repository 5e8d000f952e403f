// The plate map built on a worker thread, so the window never waits on it: the interface
// polls for the result, and a build cancelled or overtaken by a newer one is dropped.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>

#include "document/arching_document.h"
#include "plate/plate_map.h"

namespace quorvel {

class PlateMapBuilder final : public QObject {
    Q_OBJECT

  public:
    explicit PlateMapBuilder(QObject* parent = nullptr);
    ~PlateMapBuilder() override;

    PlateMapBuilder(const PlateMapBuilder&) = delete;
    PlateMapBuilder& operator=(const PlateMapBuilder&) = delete;

    // Builds the map of `design` (a copy the worker owns) at the interval, on the outline;
    // a build still running is dropped.
    void start(ArchingDocument design, double interval, std::optional<PlateOutline> outline);
    // Drops the build running; nothing is handed on.
    void cancel();
    bool running() const { return job_ != nullptr; }
    // Runs the interface's events until the build ends or is cancelled; false when cancelled.
    bool wait();

  signals:
    // The finished build, on the interface thread.
    void built();

  public:
    // The build that `built` announced.
    PlateMapBuild takeBuild();

  private:
    struct Job;
    void poll();

    std::shared_ptr<Job> job_;
    std::optional<PlateMapBuild> done_;
    QTimer poll_;
};

}  // namespace quorvel
