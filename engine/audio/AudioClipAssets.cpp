/*
 * Loads the file through the mixer's clip cache and casts away const on the result.
 */
#include "engine/audio/AudioClipAssets.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

std::shared_ptr<AudioClip> LoadAudioClipAsset(const AssetFile& file) {
    return std::const_pointer_cast<AudioClip>(Runtime::Current().Service<AudioMixer>().Clips().Load(file.key, file.path));
}

}  // namespace engine
