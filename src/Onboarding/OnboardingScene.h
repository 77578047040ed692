#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// The "Onboarding" scene: the slides' video over a soft backdrop, the progress bar with its bee along the
// bottom, the skip button in the top right corner, the curtain (open at the start) and the views anchor.
class OnboardingScene {
public:
    static engine::SceneDefinition Definition();
    static void Register(engine::SceneCatalog& catalog);
};

}  // namespace app
