#pragma once
#include <filesystem>

#include "engine/cloud/FileStoreBackend.h"

namespace engine {

// A file store served from a folder (the build's bucket folder, or any folder given as --bucket).
class LocalDirectoryBackend final : public FileStoreBackend {
public:
    explicit LocalDirectoryBackend(std::filesystem::path root);

    int64_t Size(const std::string& path, const std::atomic<bool>& cancel) override;
    void Read(const std::string& path, int64_t maxBytes, const Sink& sink, const std::atomic<bool>& cancel) override;

private:
    std::filesystem::path root_;
};

}  // namespace engine
