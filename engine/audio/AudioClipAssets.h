#pragma once
#include <memory>

#include "engine/assets/AssetFile.h"

namespace engine {

class AudioClip;

// The "audio" kind of Assets: the sound file decoded once into the current AudioMixer's clip cache under the
// key, so Assets and code that reads Clips() share one clip. Decodes on the main thread. Clips are immutable,
// so handing one out as non-const is safe.
std::shared_ptr<AudioClip> LoadAudioClipAsset(const AssetFile& file);

}  // namespace engine
