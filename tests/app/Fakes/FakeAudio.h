/*
 * Lets tests run the AudioService without real sound files and see what was asked of it. Bind
 * comes first and stores the container; the first Service call then prepares the clips and starts
 * the log, so requests made before it are not in `played`.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Services/Audio/AudioService.h"
#include "Services/Audio/ISoundLoader.h"
#include "Services/Audio/SoundClipsFactory.h"
#include "Services/Language/ICurrentLanguage.h"
#include "engine/audio/AudioFormat.h"
#include "engine/di/DiContainer.h"

namespace app::testing {

// A sound service over silent tenth-of-a-second clips for every key, recording each Play request.
struct FakeAudio {
    struct English final : ICurrentLanguage {
        std::string CurrentLanguageName() const override { return "EN"; }
    };
    struct SilentLoader final : ISoundLoader {
        engine::Task<std::shared_ptr<const engine::AudioClip>> Load(std::string key) override {
            // Samples are interleaved, so the buffer holds frames times channels; the vector fills
            // them with zeros, which is silence.
            auto frames = static_cast<size_t>(0.1 * engine::AudioFormat::SampleRate);
            co_return std::make_shared<engine::AudioClip>(key, std::vector<float>(frames * engine::AudioFormat::Channels));
        }
    };

    std::vector<std::pair<AudioName, SoundSource>> played;

    // Binds the service and what it needs into `c`; call before anything resolves it.
    void Bind(engine::DiContainer& c) {
        c.BindInstance<ICurrentLanguage>(std::make_shared<English>());
        c.BindInstance<ISoundLoader>(std::make_shared<SilentLoader>());
        c.BindSingle<SoundClipsFactory>();
        c.BindSingle<AudioService>();
        container_ = &c;
    }
    AudioService& Service() {
        auto& audio = container_->Resolve<AudioService>();
        // Initialises and subscribes once only; a second subscription would log each request
        // twice.
        if (!subscription_.Active()) {
            container_->Resolve<SoundClipsFactory>().Initialize();
            // The handler captures this object, so it must stay in place while subscribed.
            subscription_ = audio.OnPlayRequested.Subscribe(
                [this](AudioName name, SoundSource source) { played.emplace_back(name, source); });
        }
        return audio;
    }

private:
    // Not owned and null until Bind, so the container must outlive the calls to Service.
    engine::DiContainer* container_ = nullptr;
    engine::Subscription subscription_;
};

}  // namespace app::testing
