#pragma once
// A bucket folder served by the loopback HTTP server at /bucket, and the data folder clips go to.
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Services/FirebaseServices/ClipServicesSettings.h"
#include "engine/cloud/LoopbackHttpServer.h"
#include "engine/cloud/TempFolder.h"

namespace testing_support {

inline std::string Pattern(size_t n, char seed = 'a') {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + (i * 7 + i / 251) % 26);
    return s;
}

class ClipBucket {
public:
    ClipBucket() : server_(std::make_unique<LoopbackHttpServer>()) {
        // The server sends files with sendfile, which raises SIGPIPE when a client drops a transfer (as it
        // must for a file over the size limit); the test process has to live through that.
        std::signal(SIGPIPE, SIG_IGN);
        std::string pattern = (std::filesystem::temp_directory_path() / "berryland-clips-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        std::filesystem::create_directories(Data());
    }
    ~ClipBucket() {
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    ClipBucket(const ClipBucket&) = delete;
    ClipBucket& operator=(const ClipBucket&) = delete;

    std::filesystem::path Data() const { return folder_ / "data"; }
    std::filesystem::path Object(const std::string& stem, const std::string& lang = "EN") const {
        return folder_ / "bucket" / "Android" / lang / (stem + "_" + lang + ".mp4");
    }
    std::filesystem::path Local(const std::string& stem, const std::string& lang = "EN") const {
        return Data() / (stem + "_" + lang + ".mp4");
    }
    static std::string Route(const std::string& stem, const std::string& lang = "EN") {
        return "/bucket/Android/" + lang + "/" + stem + "_" + lang + ".mp4";
    }

    // Puts a clip of `size` bytes into the bucket and serves it.
    std::string Add(const std::string& stem, size_t size, const std::string& lang = "EN") {
        std::string body = Pattern(size, static_cast<char>('a' + stem.size() % 7));
        TempFolder::Write(Object(stem, lang), body);
        server_->Serve(Route(stem, lang), LoopbackHttpServer::Route::File(Object(stem, lang)));
        return body;
    }
    // Serves a sparse file of `size` bytes (nothing is written to the disk).
    void AddSparse(const std::string& stem, int64_t size) {
        auto path = Object(stem);
        TempFolder::Write(path, "");
        std::filesystem::resize_file(path, static_cast<uintmax_t>(size));
        server_->Serve(Route(stem), LoopbackHttpServer::Route::File(path));
    }
    void Serve(const std::string& stem, LoopbackHttpServer::Route route) { server_->Serve(Route(stem), route); }

    app::ClipServicesSettings Settings() const { return {Data(), server_->Url("/bucket"), "help@berryland.test"}; }
    LoopbackHttpServer& Server() { return *server_; }
    // Takes the server down: later connections are refused.
    void StopServer() { server_.reset(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<LoopbackHttpServer> server_;
};

}  // namespace testing_support
