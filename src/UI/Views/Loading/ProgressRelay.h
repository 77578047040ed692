#pragma once
#include <functional>
#include <memory>
#include <mutex>

#include "Services/FirebaseServices/DownloadingProgress.h"
#include "engine/core/MainThreadQueue.h"

namespace app {

// Carries download progress from whatever thread reports it to the main thread: Report() keeps the latest
// report and posts one delivery at a time to the main-thread queue, where `apply` gets the latest report.
// After Stop() (main thread) nothing more is applied, also for deliveries already posted.
class ProgressRelay : public std::enable_shared_from_this<ProgressRelay> {
public:
    using Apply = std::function<void(const DownloadingProgress&)>;
    static std::shared_ptr<ProgressRelay> Create(engine::MainThreadQueue& queue, Apply apply);

    // Any thread.
    void Report(const DownloadingProgress& progress);
    // Main thread.
    void Stop();

private:
    ProgressRelay(engine::MainThreadQueue& queue, Apply apply) : queue_(queue), apply_(std::move(apply)) {}
    void Deliver();

    engine::MainThreadQueue& queue_;
    Apply apply_;
    std::mutex mutex_;
    DownloadingProgress latest_;
    bool posted_ = false;
    bool stopped_ = false;
};

}  // namespace app
