#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Where a file store's objects come from. Both calls run on the store's worker thread and may block; they
// throw CloudError on failure and OperationCanceled soon after `cancel` becomes true.
class FileStoreBackend {
public:
    using Sink = std::function<void(const char* data, size_t size)>;
    virtual ~FileStoreBackend() = default;

    virtual int64_t Size(const std::string& path, const std::atomic<bool>& cancel) = 0;
    // Streams the object to `sink`. An object of more than `maxBytes` fails; one of exactly `maxBytes` does not.
    virtual void Read(const std::string& path, int64_t maxBytes, const Sink& sink, const std::atomic<bool>& cancel) = 0;
};

}  // namespace engine
