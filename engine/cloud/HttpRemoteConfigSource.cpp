#include "engine/cloud/HttpRemoteConfigSource.h"

namespace engine {

HttpRemoteConfigSource::HttpRemoteConfigSource(std::string url, MainThreadQueue& queue, HttpOptions options)
    : url_(std::move(url)), queue_(&queue), client_(options), cancel_(std::make_shared<std::atomic<bool>>(false)) {}

HttpRemoteConfigSource::~HttpRemoteConfigSource() { *cancel_ = true; }

void HttpRemoteConfigSource::Fetch(Done done) {
    // `done` is created on the main thread and must be destroyed there: it travels to the worker and back
    // inside one shared box that only the main-thread closure empties.
    auto box = std::make_shared<Done>(std::move(done));
    MainThreadQueue* queue = queue_;
    const HttpClient* client = &client_;
    worker_.Submit([queue, client, url = url_, cancel = cancel_, box] {
        std::exception_ptr error;
        Values values;
        try {
            std::string body;
            client->Get(url, kMaxBytes, [&](const char* d, size_t n) { body.append(d, n); }, *cancel);
            values = ParseRemoteConfigValues(body, url);
        } catch (...) {
            error = std::current_exception();
        }
        queue->Post([box, error, values = std::move(values)]() mutable {
            Done d = std::move(*box);
            d(error, std::move(values));
        });
    });
}

}  // namespace engine
