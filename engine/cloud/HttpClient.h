#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/cloud/HttpOptions.h"

namespace engine {

// Blocking HTTP(S) transfers over libcurl, for worker threads only. TLS peer and host verification stay on;
// only http and https are spoken; redirects are not followed. Every call throws CloudError on failure
// (transport error, an HTTP status of 400 or more, a stall or connect timeout) and OperationCanceled soon
// after `cancel` becomes true. A client (and its copies) keeps the connections it opened and reuses them for
// the next requests to the same host, from any thread; each call still runs one request on its own.
class HttpClient {
public:
    using Sink = std::function<void(const char* data, size_t size)>;

    explicit HttpClient(HttpOptions options = {});

    // The size the server declares for `url` (HEAD); fails when it declares none.
    int64_t Head(const std::string& url, const std::atomic<bool>& cancel) const;
    // Streams the body to `sink`, returning its length. A body longer than `maxBytes` fails (declared or
    // counted), one of exactly `maxBytes` succeeds; a body cut short of its declared length fails.
    int64_t Get(const std::string& url, int64_t maxBytes, const Sink& sink, const std::atomic<bool>& cancel) const;
    // Only opens a connection to the URL's host (and TLS session for https), to learn it can be reached.
    void Connect(const std::string& url, const std::atomic<bool>& cancel) const;
    void Post(const std::string& url, std::string_view body, const std::string& contentType,
              const std::atomic<bool>& cancel) const;

    // `text` with every byte outside the unreserved set percent-encoded.
    static std::string Escape(std::string_view text);

    const HttpOptions& Options() const { return options_; }

    struct ConnectionPool;

private:
    HttpOptions options_;
    std::shared_ptr<ConnectionPool> pool_;
};

}  // namespace engine
