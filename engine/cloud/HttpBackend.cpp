/*
 * Turns an object path into a URL below one base address and leaves the transfer, its limits and
 * its errors to the HTTP client.
 */
#include "engine/cloud/HttpBackend.h"

namespace engine {

// UrlFor puts a '/' before each segment, so trailing ones are cut here: "host/b//" is kept as
// "host/b".
HttpBackend::HttpBackend(std::string baseUrl, HttpOptions options) : base_(std::move(baseUrl)), client_(options) {
    while (!base_.empty() && base_.back() == '/') base_.pop_back();
}

std::string HttpBackend::UrlFor(const std::string& path) const {
    std::string url = base_;
    size_t start = 0;
    // The `<=` gives an empty last segment its turn: "a/" yields "/a/", and an empty path yields
    // the base plus "/".
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        url += '/';
        url += HttpClient::Escape(std::string_view(path).substr(start, slash - start));
        start = slash + 1;
    }
    return url;
}

int64_t HttpBackend::Size(const std::string& path, const std::atomic<bool>& cancel) {
    return client_.Head(UrlFor(path), cancel);
}

void HttpBackend::Read(const std::string& path, int64_t maxBytes, const Sink& sink, const std::atomic<bool>& cancel) {
    client_.Get(UrlFor(path), maxBytes, sink, cancel);
}

}  // namespace engine
