#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "Services/Audio/ISoundLoader.h"
#include "engine/cloud/WorkerThread.h"
#include "engine/core/Runtime.h"

namespace app {

// Sounds from the built content folder, `Audio/<key>.ogg`, decoded once into the mixer's clip cache. A load
// completes on the next frame, as an asset load would. On real time a long file (a narrated tale) decodes on
// a worker thread instead, for it would hold one frame for a good part of a second, and completes on a later
// frame; on virtual time (tests, headless runs) it stays on the frame, so those runs stay repeatable.
class ContentSoundLoader final : public ISoundLoader {
public:
    static constexpr std::uintmax_t BackgroundDecodeBytes = 512 * 1024;
    enum class LongFiles { Auto, OnTheFrame, InTheBackground };

    ContentSoundLoader();
    explicit ContentSoundLoader(std::filesystem::path contentFolder, LongFiles longFiles = LongFiles::Auto)
        : folder_(std::move(contentFolder)), longFiles_(longFiles) {}
    ~ContentSoundLoader() override;
    ContentSoundLoader(const ContentSoundLoader&) = delete;
    ContentSoundLoader& operator=(const ContentSoundLoader&) = delete;
    engine::Task<std::shared_ptr<const engine::AudioClip>> Load(std::string key) override;
    void Release(const std::string& key) override;
    // Blocks until the background decodes asked for so far are done; their results come on the next frame.
    void FinishBackgroundDecodes();

private:
    bool DecodesInTheBackground(const engine::Runtime& runtime) const;

    std::filesystem::path folder_;
    LongFiles longFiles_ = LongFiles::Auto;
    // Made on the first long file. It goes with the loader or, when the runtime ends first, with the
    // runtime's shutdown, while the mixer it decodes into is still there: either way after finishing its work.
    std::unique_ptr<engine::WorkerThread> worker_;
    std::shared_ptr<ContentSoundLoader*> self_ = std::make_shared<ContentSoundLoader*>(this);
};

}  // namespace app
