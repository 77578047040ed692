/*
 * Runs the real AudioService and SoundClipsFactory over a fake language and an in-memory loader,
 * so tests get real playback without sound files. A Play request reaches the loader, which answers
 * a frame later, so its task ends only if the host runs frames; Await does that and hands back the
 * result.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "Services/Audio/AudioService.h"
#include "engine/audio/AudioFormat.h"
#include "engine/tasks/Delay.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

struct FakeLanguage final : ICurrentLanguage {
    std::string name = "EN";
    std::string CurrentLanguageName() const override { return name; }
};

// Silent clips of set lengths, ready a frame after the request; an unknown key fails like a missing asset.
struct FakeSoundLoader final : ISoundLoader {
    std::map<std::string, double> lengths;
    // Holds failed requests too, in call order, so tests can check both the keys built and how
    // often loading happened.
    std::vector<std::string> requested;
    engine::Task<std::shared_ptr<const engine::AudioClip>> Load(std::string key) override {
        requested.push_back(key);
        co_await engine::NextFrame();
        auto it = lengths.find(key);
        if (it == lengths.end()) throw std::runtime_error("no sound " + key);
        // A length of 0.5 gives half of SampleRate in frames, and the buffer holds one float per
        // channel for each frame.
        auto frames = static_cast<size_t>(it->second * engine::AudioFormat::SampleRate);
        co_return std::make_shared<engine::AudioClip>(
            key, std::vector<float>(frames * engine::AudioFormat::Channels, 0.0f));
    }
};

struct AudioFixture : ::testing::Test {
    engine::TestHost host;
    FakeLanguage language;
    FakeSoundLoader loader;
    SoundClipsFactory factory{language, loader};
    AudioService audio{factory};

    AudioFixture() {
        // Flowers1 has a UK variant but no ES one, which gives tests a missing localized key.
        loader.lengths = {{"tap", 0.5},      {"MenuBack", 10.0},  {"Click", 0.5},
                          {"Flowers1", 2.0}, {"Flowers1_UK", 2.0}, {"HoodTale", 10.0}};
        factory.Initialize();
    }

    template <typename T>
    T Await(engine::Task<T>& task, double limit = 5.0) {
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(host.RunUntil([&] { return task.IsCompleted(); }, limit));
        return task.GetResult();
    }
    SoundClipHandle Start(AudioName name, SoundSource source, bool loop = false, float volume = 1.0f,
                          bool autoClear = true) {
        auto t = audio.Play(name, source, loop, volume, false, autoClear);
        return Await(t);
    }
};

}  // namespace app::testing
