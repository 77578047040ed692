#pragma once
#include "engine/scene/SceneCatalog.h"

namespace app {

// The developer test scene of --dev runs: labelled buttons, to the right of the developer panel, that try the
// sound service, the views and the parental gate, the languages, the help hand, a slider's text, the
// one-action guard, haptics and the curtain's timing, each through its developer aid. The scene has its own
// camera, views anchor and curtain; it is loaded on its own, outside the state machine.
class DeveloperTestScene {
public:
    static constexpr const char* Name = "DeveloperTestScene";

    static void Register(engine::SceneCatalog& catalog);
    static engine::SceneDefinition Definition();
};

}  // namespace app
