/*
 * Reads and parses the whole file on the calling thread inside Fetch; only the answer is deferred,
 * through the queue.
 */
#include "engine/cloud/FileRemoteConfigSource.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/cloud/CloudError.h"

namespace engine {

FileRemoteConfigSource::FileRemoteConfigSource(std::filesystem::path file, MainThreadQueue& queue)
    : file_(std::move(file)), queue_(&queue) {}

void FileRemoteConfigSource::Fetch(Done done) {
    std::exception_ptr error;
    Values values;
    try {
        std::ifstream in(file_);
        if (!in) throw CloudError(fmt::format("Remote configuration {} not found", file_.string()));
        std::stringstream s;
        s << in.rdbuf();
        values = ParseRemoteConfigValues(s.str(), file_.string());
    } catch (...) {
        error = std::current_exception();
    }
    // Whatever the read or parse throws arrives here as error, with values still empty, so done
    // reports success and failure alike.
    queue_->Post([done = std::move(done), error, values = std::move(values)]() mutable { done(error, std::move(values)); });
}

}  // namespace engine
