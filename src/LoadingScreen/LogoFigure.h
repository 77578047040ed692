#pragma once
#include <filesystem>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace app {

// The loading screen's animated logo figure, put together from its rig file (parts with their sprites,
// parents, rest pose and draw order; looping keyed animations). It plays one animation for as long as it
// lives, through tweens tied to the parts. The rig's x and y are pixels at 100 per world unit.
// A rig file that is missing or malformed, or a missing sprite, is logged and leaves that much out: the
// loading screen must never stop the start-up.
class LogoFigure : public engine::Component {
public:
    std::filesystem::path rigFile;
    std::string animation = "run";
    int sortingOrder = 0;

    // Adds the rig's parts under the figure's object; call while the scene is being built.
    static void Build(engine::GameObject& figure, const std::filesystem::path& rigFile, int sortingOrder);

protected:
    void Start() override;
};

}  // namespace app
