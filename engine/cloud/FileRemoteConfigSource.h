#pragma once
#include <filesystem>

#include "engine/cloud/IRemoteConfigSource.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

// Remote values from a local JSON object file (development and offline runs); answers on the next frame.
class FileRemoteConfigSource final : public IRemoteConfigSource {
public:
    FileRemoteConfigSource(std::filesystem::path file, MainThreadQueue& queue);
    void Fetch(Done done) override;

private:
    std::filesystem::path file_;
    MainThreadQueue* queue_;
};

}  // namespace engine
