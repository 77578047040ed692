/*
 * Answers from a cached flag while a worker thread refreshes it by connecting to the bucket's URL,
 * with atomics shared between the two threads.
 */
#include "engine/cloud/FileStoreReachabilityProbe.h"

namespace engine {

FileStoreReachabilityProbe::FileStoreReachabilityProbe(std::string bucket, const Clock& clock, HttpOptions options)
    : clock_(&clock), client_(options), shared_(std::make_shared<Shared>()) {
    if (bucket.rfind("http://", 0) == 0 || bucket.rfind("https://", 0) == 0) {
        url_ = std::move(bucket);
        worker_ = std::make_unique<WorkerThread>();
    }
}

FileStoreReachabilityProbe::~FileStoreReachabilityProbe() {
    // Set before the worker goes, so a running Connect can see it; the task holds a raw pointer to
    // client_.
    shared_->cancel = true;
    worker_.reset();
}

bool FileStoreReachabilityProbe::IsReachable() {
    if (url_.empty()) return true;
    double now = clock_->Now();
    // The age is tested first: if a call 0.4 s after the last check set checking, no task would
    // clear it.
    if (now - lastCheck_ >= kCacheSeconds && !shared_->checking.exchange(true)) {
        lastCheck_ = now;
        ++started_;
        worker_->Submit([shared = shared_, client = &client_, url = url_] {
            bool ok = true;
            try {
                client->Connect(url, shared->cancel);
            } catch (...) {
                ok = false;
            }
            shared->reachable = ok;
            shared->finished.fetch_add(1);
            shared->checking = false;
        });
    }
    return shared_->reachable.load();
}

}  // namespace engine
