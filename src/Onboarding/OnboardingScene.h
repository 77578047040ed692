#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// The "Onboarding" scene: the slides' video filling the screen, the progress bar with its bee along the top,
// the skip button in the top right corner, the curtain (open at the start) and the views anchor. The camera
// and all under it are off while the carrot game is over the onboarding; the skip button is not under it.
class OnboardingScene {
public:
    static engine::SceneDefinition Definition();
    static void Register(engine::SceneCatalog& catalog);
};

}  // namespace app
