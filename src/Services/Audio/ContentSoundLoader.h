#pragma once
#include <filesystem>

#include "Services/Audio/ISoundLoader.h"

namespace app {

// Sounds from the built content folder, `Audio/<key>.ogg`, decoded once into the mixer's clip cache. A load
// completes on the next frame, as an asset load would.
class ContentSoundLoader final : public ISoundLoader {
public:
    ContentSoundLoader();
    explicit ContentSoundLoader(std::filesystem::path contentFolder) : folder_(std::move(contentFolder)) {}
    engine::Task<std::shared_ptr<const engine::AudioClip>> Load(std::string key) override;

private:
    std::filesystem::path folder_;
};

}  // namespace app
