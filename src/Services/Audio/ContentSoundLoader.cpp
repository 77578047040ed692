#include "Services/Audio/ContentSoundLoader.h"

#include "engine/audio/AudioMixer.h"
#include "engine/tasks/Delay.h"
#include "BuildPaths.h"

namespace app {

ContentSoundLoader::ContentSoundLoader() : folder_(BERRYLAND_CONTENT_DIR) {}

engine::Task<std::shared_ptr<const engine::AudioClip>> ContentSoundLoader::Load(std::string key) {
    co_await engine::NextFrame();
    auto& clips = engine::Runtime::Current().Service<engine::AudioMixer>().Clips();
    co_return clips.Load("Audio/" + key, folder_ / "Audio" / (key + ".ogg"));
}

}  // namespace app
