#pragma once
#include "engine/di/DiContainer.h"

namespace app {

// The project-wide pieces of the cartoons: their analytics, their clip downloads, the question data, the
// question anchor and the question factory. The project binds beforehand the analytics service, the clip
// loader and storage service, the video player, the cartoon selector and the sound service.
void InstallCartoons(engine::DiContainer& container);

}  // namespace app
