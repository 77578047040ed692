#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "engine/cloud/HttpClient.h"
#include "engine/cloud/IRemoteConfigSource.h"
#include "engine/cloud/WorkerThread.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

// Remote values from a JSON object served at an HTTP(S) URL, fetched on a worker thread (at most 1 MB).
class HttpRemoteConfigSource final : public IRemoteConfigSource {
public:
    HttpRemoteConfigSource(std::string url, MainThreadQueue& queue, HttpOptions options = {});
    ~HttpRemoteConfigSource() override;
    void Fetch(Done done) override;

private:
    static constexpr int64_t kMaxBytes = 1 << 20;
    std::string url_;
    MainThreadQueue* queue_;
    HttpClient client_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    WorkerThread worker_;  // last: stops first
};

}  // namespace engine
