#pragma once
#include "engine/di/DiContainer.h"

namespace app {

// Binds the sound pool (its initialise hook makes "AudioSources"), the audio service, the content sound
// loader and the sound keys' language over LanguageService, which the container must hold.
void InstallAudioServices(engine::DiContainer& container);

}  // namespace app
