#include "engine/cloud/FileStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <optional>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/cloud/CloudError.h"
#include "engine/core/ParallelFor.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/OperationCanceled.h"

namespace engine {

// Shared by the main thread (cancel) and the worker (progress counter); atomics only.
struct FileStore::Transfer {
    std::atomic<bool> cancel{false};
    std::atomic<bool> skip{false};  // set by the start token; read only before the transfer begins
    std::atomic<int64_t> received{0};
    std::atomic<bool> progressPending{false};
};

// Main-thread side of progress: the caller's callback and what it was last told.
struct FileStore::ProgressRelay {
    Progress callback;
    int64_t reported = -1;
    void Deliver(int64_t bytes) {
        if (!callback || bytes == reported) return;
        reported = bytes;
        callback(bytes);
    }
};

// Requests queued together by GetFiles: once one fails, those behind it do not begin.
struct FileStore::Chain {
    std::atomic<bool> broken{false};
};

namespace {

using OnBytes = std::function<void(size_t)>;

// The download target: `<path>.part`, removed unless Commit() renamed it over `path`. Chunks go straight to
// the file; a helper thread starts the disk writes of each finished 8 MB window, so the bytes reach the disk
// while the download goes on and the final flush has little left to wait for, without the network thread
// ever waiting on the disk queue.
class PartFile {
public:
    explicit PartFile(std::filesystem::path path) : path_(std::move(path)), part_(path_) {
        part_ += ".part";
        std::error_code ec;
        if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
        fd_ = ::open(part_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd_ < 0) throw CloudError(fmt::format("Cannot create {}", part_.string()));
    }
    ~PartFile() {
        StopFlusher();
        if (fd_ >= 0) ::close(fd_);
        if (!committed_) ::unlink(part_.c_str());
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    void Write(const char* data, size_t n) {
        while (n > 0) {
            ssize_t w = ::write(fd_, data, n);
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) throw CloudError(fmt::format("Cannot write {}", part_.string()));
            data += w;
            n -= static_cast<size_t>(w);
            written_ += w;
        }
        if (written_ - announced_ >= kSyncStep) {
            announced_ = written_;
            {
                std::lock_guard lock(mutex_);
                flushEnd_ = written_;
            }
            wake_.notify_one();
            if (!flusher_.joinable()) flusher_ = std::thread([this] { Flush(); });
        }
    }

    void CheckSize(int64_t expectedSize) const {
        if (expectedSize >= 0 && written_ != expectedSize)
            throw CloudError(fmt::format("{}: received {} bytes, expected {}", path_.string(), written_, expectedSize));
    }

    // The data reaches the disk before the name does (Publish after Sync), so a crash can lose the file but
    // never leave a short one under its final name.
    void Sync() {
        StopFlusher();
        if (::fdatasync(fd_) != 0) throw CloudError(fmt::format("Cannot flush {}", part_.string()));
    }
    void Publish() {
        int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0) throw CloudError(fmt::format("Cannot write {}", part_.string()));
        if (::rename(part_.c_str(), path_.c_str()) != 0)
            throw CloudError(fmt::format("Cannot rename {} to {}", part_.string(), path_.string()));
        committed_ = true;
    }

private:
    void Flush() {
        int64_t done = 0;
        for (;;) {
            int64_t end;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || flushEnd_ > done; });
                if (flushEnd_ <= done) return;
                end = flushEnd_;
            }
            ::sync_file_range(fd_, done, end - done, SYNC_FILE_RANGE_WRITE);
            done = end;
        }
    }
    void StopFlusher() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (flusher_.joinable()) flusher_.join();
    }

    static constexpr int64_t kSyncStep = 8 << 20;
    std::filesystem::path path_;
    std::filesystem::path part_;
    int fd_ = -1;
    int64_t written_ = 0;
    int64_t announced_ = 0;
    bool committed_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    int64_t flushEnd_ = 0;
    bool stopping_ = false;
    std::thread flusher_;
};

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// What a file download leaves for the commit thread.
struct DownloadedFile {
    std::shared_ptr<PartFile> part;
    std::string key;  // its entry in PendingCommits
};

struct CommitItem {
    DownloadedFile file;
    std::function<void(std::exception_ptr)> done;
};

// Flushes a group of files, several at a time: the disk then serves the group's flushes together, at about
// the cost of one, where flushing them one after another would cost one device flush each.
std::vector<std::exception_ptr> SyncAll(const std::vector<CommitItem>& items) {
    std::vector<std::exception_ptr> errors(items.size());
    constexpr int MaxThreads = 8;
    ParallelFor(items.size(), MaxThreads, [&](size_t i) {
        try {
            items[i].file.part->Sync();
        } catch (...) {
            errors[i] = std::current_exception();
        }
    });
    return errors;
}

}  // namespace

// Files whose download has ended and whose flush and rename wait for the commit thread. A new download to
// a path still listed here waits for that first, so it never truncates a part file that is about to be
// renamed.
struct FileStore::PendingCommits {
    std::mutex mutex;
    std::condition_variable done;
    std::multiset<std::string> paths;
    std::vector<CommitItem> items;

    void Add(CommitItem item) {
        std::lock_guard lock(mutex);
        paths.insert(item.file.key);
        items.push_back(std::move(item));
    }
    void WaitUntilFree(const std::string& path) {
        std::unique_lock lock(mutex);
        done.wait(lock, [&] { return paths.count(path) == 0; });
    }
    // Commits every file that has arrived so far, as one group, and completes them in arrival order. Files
    // arriving meanwhile form the next group.
    void CommitArrived() {
        std::vector<CommitItem> group;
        {
            std::lock_guard lock(mutex);
            group.swap(items);
        }
        if (group.empty()) return;
        std::vector<std::exception_ptr> errors = SyncAll(group);
        for (size_t i = 0; i < group.size(); ++i) {
            if (!errors[i]) {
                try {
                    group[i].file.part->Publish();
                } catch (...) {
                    errors[i] = std::current_exception();
                }
            }
            group[i].file.part.reset();  // a part file that did not make it is removed now
            {
                std::lock_guard lock(mutex);
                paths.erase(paths.find(group[i].file.key));
            }
            done.notify_all();
            group[i].done(errors[i]);
        }
    }
};

namespace {

template <typename T>
Task<T> AwaitResult(std::shared_ptr<CompletionSource<T>> source, std::shared_ptr<FileStore::Transfer> transfer,
                    std::shared_ptr<FileStore::ProgressRelay> relay, CancellationToken token,
                    CancellationToken startToken) {
    // Cancelling stops the worker's transfer; the result then comes back as OperationCanceled.
    auto onCancel = [transfer] { transfer->cancel = true; };
    CancellationRegistration registration = token.Register(onCancel);
    auto onSkip = [transfer] { transfer->skip = true; };
    CancellationRegistration skipRegistration = startToken.Register(onSkip);
    Task<T> result = source->GetTask();
    if constexpr (std::is_void_v<T>) {
        co_await result;
    } else {
        co_return co_await result;
    }
    (void)relay;  // kept alive with the frame, so progress reaches the caller until the end
}

}  // namespace

FileStore::FileStore(std::unique_ptr<FileStoreBackend> backend, MainThreadQueue& queue)
    : queue_(&queue), backend_(std::move(backend)), pending_(std::make_shared<PendingCommits>()) {}

FileStore::~FileStore() {
    for (auto& weak : active_)
        if (auto t = weak.lock()) t->cancel = true;
}

void FileStore::Shutdown() {
    shutDown_ = true;
    for (auto& weak : active_)
        if (auto t = weak.lock()) t->cancel = true;
    worker_.WaitIdle();
    committer_.WaitIdle();
}

ObjectRef FileStore::Reference(const std::string& path) const {
    auto bad = [&](const char* why) {
        return std::invalid_argument(fmt::format("Object path \"{}\" {}", path, why));
    };
    if (path.empty()) throw bad("is empty");
    if (path.front() == '/') throw bad("is absolute");
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string_view segment(path.data() + start, slash - start);
        if (segment.empty() || segment == "." || segment == "..") throw bad("has an empty, . or .. segment");
        start = slash + 1;
    }
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f || c == '\\') throw bad("has a control character or a backslash");
    return ObjectRef{path};
}

template <typename T, typename Work>
Task<T> FileStore::Start(Work work, Progress progress, CancellationToken token, CancellationToken startToken,
                         std::shared_ptr<Chain> chain) {
    auto transfer = std::make_shared<Transfer>();
    if (shutDown_) transfer->cancel = true;
    auto relay = std::make_shared<ProgressRelay>();
    relay->callback = std::move(progress);
    auto source = std::make_shared<CompletionSource<T>>();

    std::erase_if(active_, [](const std::weak_ptr<Transfer>& w) { return w.expired(); });
    active_.push_back(transfer);

    // The worker holds no main-thread object: only weak handles to the source and relay, which it hands back
    // through the queue, so nothing main-thread is ever destroyed or resumed on the worker.
    std::weak_ptr<CompletionSource<T>> weakSource = source;
    std::weak_ptr<ProgressRelay> weakRelay = relay;
    MainThreadQueue* queue = queue_;
    FileStoreBackend* backend = backend_.get();
    WorkerThread* committer = &committer_;
    std::shared_ptr<PendingCommits> pending = pending_;
    worker_.Submit([queue, backend, committer, pending, chain, transfer, weakSource, weakRelay,
                    work = std::move(work)]() {
        OnBytes onBytes = [queue, transfer, weakRelay](size_t n) {
            transfer->received.fetch_add(static_cast<int64_t>(n), std::memory_order_relaxed);
            if (transfer->progressPending.exchange(true)) return;
            queue->Post([transfer, weakRelay] {
                transfer->progressPending = false;
                if (auto r = weakRelay.lock()) r->Deliver(transfer->received.load());
            });
        };
        auto deliver = [queue, weakSource, weakRelay, transfer](std::exception_ptr error,
                                                                std::optional<Stored<T>> value) {
            queue->Post([weakSource, weakRelay, transfer, error, value = std::move(value)]() mutable {
                auto s = weakSource.lock();
                if (!s) return;
                if (error) {
                    s->TrySetException(error);
                    return;
                }
                if (auto r = weakRelay.lock()) r->Deliver(transfer->received.load());
                if constexpr (std::is_void_v<T>) {
                    s->TrySetResult();
                } else {
                    s->TrySetResult(std::move(*value));
                }
            });
        };
        auto breakChain = [chain] {
            if (chain) chain->broken = true;
        };
        try {
            if (transfer->skip || transfer->cancel || (chain && chain->broken)) throw OperationCanceled();
            auto result = work(*backend, *transfer, onBytes);
            if constexpr (std::is_same_v<decltype(result), DownloadedFile>) {
                auto done = [deliver, breakChain](std::exception_ptr error) {
                    if (error) breakChain();
                    deliver(error, error ? std::nullopt : std::optional<Stored<T>>(Stored<T>{}));
                };
                pending->Add(CommitItem{std::move(result), std::move(done)});
                committer->Submit([pending] { pending->CommitArrived(); });
            } else {
                deliver(nullptr, std::move(result));
            }
        } catch (const OperationCanceled&) {
            deliver(std::current_exception(), std::nullopt);
        } catch (...) {
            breakChain();
            deliver(std::current_exception(), std::nullopt);
        }
    });
    return AwaitResult<T>(std::move(source), std::move(transfer), std::move(relay), std::move(token),
                          std::move(startToken));
}

Task<int64_t> FileStore::GetMetadata(ObjectRef ref, CancellationToken token) {
    auto work = [path = std::move(ref.path)](FileStoreBackend& b, Transfer& t, const OnBytes&) {
        return b.Size(path, t.cancel);
    };
    return Start<int64_t>(std::move(work), {}, std::move(token), {}, nullptr);
}

Task<std::vector<uint8_t>> FileStore::GetBytes(ObjectRef ref, int64_t maxBytes, Progress progress,
                                               CancellationToken token) {
    auto work = [path = std::move(ref.path), maxBytes](FileStoreBackend& b, Transfer& t, const OnBytes& onBytes) {
        std::vector<uint8_t> bytes;
        b.Read(
            path, maxBytes,
            [&](const char* data, size_t n) {
                bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(data),
                             reinterpret_cast<const uint8_t*>(data) + n);
                onBytes(n);
            },
            t.cancel);
        return bytes;
    };
    return Start<std::vector<uint8_t>>(std::move(work), std::move(progress), std::move(token), {}, nullptr);
}

Task<> FileStore::GetFile(ObjectRef ref, std::filesystem::path localPath, int64_t maxBytes, Progress progress,
                          CancellationToken token, int64_t expectedSize) {
    FileRequest request{std::move(ref), std::move(localPath), expectedSize, std::move(progress), maxBytes};
    return StartFile(std::move(request), std::move(token), {}, nullptr);
}

std::vector<Task<>> FileStore::GetFiles(std::vector<FileRequest> requests, CancellationToken startToken) {
    auto chain = std::make_shared<Chain>();
    std::vector<Task<>> tasks;
    tasks.reserve(requests.size());
    for (auto& request : requests) tasks.push_back(StartFile(std::move(request), {}, startToken, chain));
    return tasks;
}

Task<> FileStore::StartFile(FileRequest request, CancellationToken token, CancellationToken startToken,
                            std::shared_ptr<Chain> chain) {
    auto work = [path = std::move(request.ref.path), localPath = std::move(request.localPath),
                 maxBytes = request.maxBytes, expectedSize = request.expectedSize,
                 pending = pending_](FileStoreBackend& b, Transfer& t, const OnBytes& onBytes) {
        std::string key = std::filesystem::absolute(localPath).lexically_normal().string();
        pending->WaitUntilFree(key);
        auto part = std::make_shared<PartFile>(localPath);
        b.Read(
            path, maxBytes,
            [&](const char* data, size_t n) {
                part->Write(data, n);
                onBytes(n);
            },
            t.cancel);
        part->CheckSize(expectedSize);
        return DownloadedFile{std::move(part), std::move(key)};
    };
    return Start<void>(std::move(work), std::move(request.progress), std::move(token), std::move(startToken),
                       std::move(chain));
}

}  // namespace engine
