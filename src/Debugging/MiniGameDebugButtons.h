#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace app {

// Part of the developer panel: whenever a game scene loads (a scene whose container has a game life cycle),
// puts into it a MiniGameApiDebug with two panel buttons, "Finish game" and "Close game", which go with
// the scene.
class MiniGameDebugButtons : public engine::Component {
public:
    static constexpr const char* ObjectName = "DeveloperMiniGameControls";

    // Adds the controls to `scene` when it is a game scene; returns whether it did.
    static bool AddTo(engine::Scene& scene);

protected:
    void Awake() override;

private:
    engine::Subscription sceneLoaded_;
};

}  // namespace app
