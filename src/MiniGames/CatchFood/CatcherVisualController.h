#pragma once
#include <vector>

#include "MiniGames/CatchFood/GameMode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace app::catch_food {

// The catcher's look per world: entry 0 of each list for the sea, entry 1 for space.
class CatcherVisualController : public engine::Component {
public:
    engine::SpriteRenderer* body = nullptr;
    engine::SpriteRenderer* basketTop = nullptr;
    engine::SpriteRenderer* basketBottom = nullptr;
    std::vector<engine::Sprite> bodies, topBaskets, bottomBaskets;

    void ChangeBody(GameMode gameMode);
};

}  // namespace app::catch_food
