#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/cloud/FileStoreBackend.h"
#include "engine/cloud/ObjectRef.h"
#include "engine/cloud/WorkerThread.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {

// The cloud file store: objects by path below a bucket, read from a back end (a local folder or HTTP) on
// one worker thread, one request after another in request order. A downloaded file's flush to the disk and
// rename run on a second thread while the worker goes on with the next request, so a caller that queues its
// next download before the last one completes keeps the network busy. Every task completes on the main thread
// (through `queue`), never in the frame that starts it; progress callbacks run on the main thread only,
// coalesced to at most one per frame, with the bytes of this object received so far, and the last one
// before completion gives the full size. Failures are CloudError; a cancelled token ends the request with
// OperationCanceled once the worker has stopped it. Destroying the store cancels what it still runs.
// Main thread only.
class FileStore {
public:
    using Progress = std::function<void(int64_t bytesReceived)>;
    static constexpr int64_t DefaultMaxBytes = 250'000'000;

    FileStore(std::unique_ptr<FileStoreBackend> backend, MainThreadQueue& queue);
    ~FileStore();
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;

    // Throws std::invalid_argument for a path that is not a plain relative path (see ObjectRef).
    ObjectRef Reference(const std::string& path) const;

    // The object's size in bytes.
    Task<int64_t> GetMetadata(ObjectRef ref, CancellationToken token = {});
    // The object's bytes; an object larger than `maxBytes` fails, one of exactly `maxBytes` does not.
    Task<std::vector<uint8_t>> GetBytes(ObjectRef ref, int64_t maxBytes = DefaultMaxBytes, Progress progress = {},
                                        CancellationToken token = {});
    // Streams the object to `<localPath>.part`, flushes it to the disk and renames it to `localPath` (the
    // folder is created): a file at `localPath` is always complete. On any failure, cancellation included,
    // the part file is removed and `localPath` is left as it was. With `expectedSize` >= 0 a body of another
    // length fails.
    Task<> GetFile(ObjectRef ref, std::filesystem::path localPath, int64_t maxBytes = DefaultMaxBytes,
                   Progress progress = {}, CancellationToken token = {}, int64_t expectedSize = -1);

    struct FileRequest {
        ObjectRef ref;
        std::filesystem::path localPath;
        int64_t expectedSize = -1;
        Progress progress;
        int64_t maxBytes = DefaultMaxBytes;
    };
    // A run of GetFile requests queued together, so the worker goes from one to the next without waiting for
    // the main thread: one task per request, completing in order. A request does not begin after one before
    // it has failed, nor once `startToken` is cancelled; it then ends with OperationCanceled, touching
    // nothing. A request that has begun always runs to its end.
    std::vector<Task<>> GetFiles(std::vector<FileRequest> requests, CancellationToken startToken = {});

    // Cancels every request and waits for the worker threads to hand back what they ran, so the
    // completions are in the queue before the callers' owners go: the app's shutdown calls it and then
    // drains the queue. The store takes no requests after it (they end as cancelled).
    void Shutdown();

    struct Transfer;
    struct ProgressRelay;
    struct PendingCommits;
    struct Chain;

private:
    template <typename T, typename Work>
    Task<T> Start(Work work, Progress progress, CancellationToken token, CancellationToken startToken,
                  std::shared_ptr<Chain> chain);
    Task<> StartFile(FileRequest request, CancellationToken token, CancellationToken startToken,
                     std::shared_ptr<Chain> chain);

    MainThreadQueue* queue_;
    std::unique_ptr<FileStoreBackend> backend_;
    std::vector<std::weak_ptr<Transfer>> active_;
    std::shared_ptr<PendingCommits> pending_;
    bool shutDown_ = false;
    WorkerThread committer_;  // stops after the worker, which hands it files
    WorkerThread worker_;     // last: it stops before the back end goes
};

}  // namespace engine
