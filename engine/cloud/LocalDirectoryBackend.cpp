/*
 * Serves objects as files below a root folder. Read begins with Size, so a missing object, a
 * folder or an oversized file fails before anything is opened or delivered; the bytes then go to
 * the sink in chunks.
 */
#include "engine/cloud/LocalDirectoryBackend.h"

#include <fmt/format.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/cloud/CloudError.h"
#include "engine/tasks/OperationCanceled.h"

namespace engine {

LocalDirectoryBackend::LocalDirectoryBackend(std::filesystem::path root) : root_(std::move(root)) {}

int64_t LocalDirectoryBackend::Size(const std::string& path, const std::atomic<bool>& cancel) {
    if (cancel.load()) throw OperationCanceled();
    std::error_code ec;
    auto full = root_ / path;
    auto size = std::filesystem::file_size(full, ec);
    // The error-code overloads let a missing file end as CloudError instead of a filesystem
    // exception. The second test refuses folders and other special files.
    if (ec || !std::filesystem::is_regular_file(full, ec))
        throw CloudError(fmt::format("No object {} in {}", path, root_.string()));
    return static_cast<int64_t>(size);
}

void LocalDirectoryBackend::Read(const std::string& path, int64_t maxBytes, const Sink& sink,
                                 const std::atomic<bool>& cancel) {
    int64_t size = Size(path, cancel);
    if (maxBytes >= 0 && size > maxBytes)
        throw CloudError(fmt::format("Object {} is larger than the limit of {} bytes", path, maxBytes));
    auto full = root_ / path;
    // Closes the file on each way out, including an exception from the sink.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(full.c_str(), "rb"), &std::fclose);
    if (!f) throw CloudError(fmt::format("Cannot open object {} in {}", path, root_.string()));
    std::vector<char> buffer(256 * 1024);
    int64_t total = 0;
    for (;;) {
        // Checked before each chunk, so cancellation waits for at most one read of 256 KB and its
        // delivery.
        if (cancel.load(std::memory_order_relaxed)) throw OperationCanceled();
        size_t n = std::fread(buffer.data(), 1, buffer.size(), f.get());
        // Zero means end of file or a read error; the ferror test after the loop tells them apart.
        if (n == 0) break;
        // Added before delivery, so the chunk that passes the limit never reaches the sink.
        total += static_cast<int64_t>(n);
        // The file may grow while it is read; the limit holds for what is actually delivered.
        if (maxBytes >= 0 && total > maxBytes)
            throw CloudError(fmt::format("Object {} is larger than the limit of {} bytes", path, maxBytes));
        sink(buffer.data(), n);
    }
    if (std::ferror(f.get())) throw CloudError(fmt::format("Cannot read object {} in {}", path, root_.string()));
}

}  // namespace engine
