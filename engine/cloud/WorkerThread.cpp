/*
 * Runs queued jobs one after another on its own thread, with a mutex guarding the queue and the
 * stop flag.
 */
#include "engine/cloud/WorkerThread.h"

#include <future>

#include "engine/core/Log.h"

namespace engine {

// The thread is the last member, so the mutex, queue and flag exist before Run uses them.
WorkerThread::WorkerThread() : thread_([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        // Changed under the lock so that Run cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerThread::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerThread::WaitIdle() {
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    // Jobs run in order, so this marker completes after those queued before it.
    Submit([done] { done->set_value(); });
    finished.wait();
}

void WorkerThread::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping alone does not end the loop; the queue must be empty too.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            // Runs without the lock, so a job may itself call Submit.
            job();
        } catch (const std::exception& e) {
            Log::Error("Background job failed: {}", e.what());
        } catch (...) {
            Log::Error("Background job failed");
        }
    }
}

}  // namespace engine
