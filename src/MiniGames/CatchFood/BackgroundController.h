#pragma once
#include <vector>

#include "MiniGames/CatchFood/GameMode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace app::catch_food {

class EnvironmentMover;

// The scenery's world: the scene starts in the sea look; Space hides the sea's animated object, swaps the
// background and the bottom to entry 1 and leaves one UFO swimming. There is no way back to the sea.
class BackgroundController : public engine::Component {
public:
    engine::SpriteRenderer* backgroundRenderer = nullptr;
    engine::SpriteRenderer* bottomRenderer = nullptr;
    engine::GameObject* seaAnimation = nullptr;
    EnvironmentMover* environmentMover = nullptr;
    std::vector<engine::Sprite> backgroundSprites, bottomSprites;

    void ChangeBackground(GameMode gameMode);
};

}  // namespace app::catch_food
