#pragma once
#include <string>

#include "engine/cloud/FileStoreBackend.h"
#include "engine/cloud/HttpClient.h"

namespace engine {

// A file store behind an HTTP(S) base URL: an object's size comes from HEAD, its bytes from GET, at
// `<base>/<path>` with each path segment percent-encoded.
class HttpBackend final : public FileStoreBackend {
public:
    explicit HttpBackend(std::string baseUrl, HttpOptions options = {});

    int64_t Size(const std::string& path, const std::atomic<bool>& cancel) override;
    void Read(const std::string& path, int64_t maxBytes, const Sink& sink, const std::atomic<bool>& cancel) override;

    std::string UrlFor(const std::string& path) const;
    const std::string& BaseUrl() const { return base_; }

private:
    std::string base_;
    HttpClient client_;
};

}  // namespace engine
