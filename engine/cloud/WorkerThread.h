#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One background thread running jobs in submission order. Jobs must not touch main-thread state; they
// hand results back through the runtime's MainThreadQueue. Destruction runs every job already submitted
// and then joins, so an owner cancels its transfers first and each job ends at once as cancelled. A job
// that throws is logged; the thread goes on.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void Submit(std::function<void()> job);
    // Blocks until every job submitted so far has run. Not from a job of this thread.
    void WaitIdle();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
