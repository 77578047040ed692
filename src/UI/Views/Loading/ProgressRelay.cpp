/*
 * Merges progress reports from other threads into single main-thread deliveries, with the mutex
 * guarding the state both sides share.
 */
#include "UI/Views/Loading/ProgressRelay.h"

namespace app {

std::shared_ptr<ProgressRelay> ProgressRelay::Create(engine::MainThreadQueue& queue, Apply apply) {
    return std::shared_ptr<ProgressRelay>(new ProgressRelay(queue, std::move(apply)));
}

void ProgressRelay::Report(const DownloadingProgress& progress) {
    std::lock_guard lock(mutex_);
    latest_ = progress;
    // Three reports before the queue runs make one delivery, which carries the third.
    if (posted_ || stopped_) return;
    posted_ = true;
    // A weak pointer keeps a queued delivery from prolonging the relay's life.
    std::weak_ptr<ProgressRelay> weak = weak_from_this();
    queue_.Post([weak] {
        if (auto relay = weak.lock()) relay->Deliver();
    });
}

void ProgressRelay::Stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    apply_ = nullptr;
}

void ProgressRelay::Deliver() {
    DownloadingProgress progress;
    Apply apply;
    {
        std::lock_guard lock(mutex_);
        // Cleared before applying, so a report arriving meanwhile posts a new delivery.
        posted_ = false;
        if (stopped_) return;
        progress = latest_;
        apply = apply_;
    }
    // Called on a copy outside the lock, so the callback may itself call Report or Stop without
    // deadlock.
    apply(progress);
}

}  // namespace app
