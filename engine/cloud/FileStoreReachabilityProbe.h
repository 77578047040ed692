#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/cloud/HttpClient.h"
#include "engine/cloud/WorkerThread.h"
#include "engine/core/Clock.h"
#include "engine/device/IReachabilityProbe.h"

namespace engine {

// The default reachability probe: can the file store's host be reached? A folder bucket always can. For
// an HTTP(S) bucket a worker thread opens a connection to its host; IsReachable() answers at once from the
// last result (true before the first one) and starts a new check when that result is older than one second
// on `clock`.
class FileStoreReachabilityProbe final : public IReachabilityProbe {
public:
    FileStoreReachabilityProbe(std::string bucket, const Clock& clock, HttpOptions options = {2.0, 2.0});
    ~FileStoreReachabilityProbe() override;

    bool IsReachable() override;
    // Checks started and ended so far (for tests).
    int ChecksStarted() const { return started_; }
    int ChecksFinished() const { return shared_->finished.load(); }

    static constexpr double kCacheSeconds = 1.0;

private:
    struct Shared {
        std::atomic<bool> reachable{true};
        std::atomic<bool> checking{false};
        std::atomic<int> finished{0};
        std::atomic<bool> cancel{false};
    };
    std::string url_;  // empty: a folder bucket
    const Clock* clock_;
    double lastCheck_ = -1.0e300;
    int started_ = 0;
    HttpClient client_;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<WorkerThread> worker_;  // last: stops first
};

}  // namespace engine
