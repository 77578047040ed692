#pragma once
#include "MainMapMenu/Screens/AudioTaleScreen/AudioTaleBase.h"

namespace app {

// The tale of the three little pigs; its book shows no story pictures.
class AudioTalePig final : public AudioTaleBase {
public:
    AudioName TaleAudioName() const override { return AudioName::PigsTale; }
};

}  // namespace app
