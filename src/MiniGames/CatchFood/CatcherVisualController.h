#pragma once
#include <vector>

#include "MiniGames/CatchFood/GameMode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace app::catch_food {

// The catcher's look per world: entry 0 of each list for the sea, entry 1 for space, shown by the catcher
// rig's parts "Body", "BasketTop" and "BasketBottom" (so the pictures move with its animations).
class CatcherVisualController : public engine::Component {
public:
    static constexpr const char* BodyPart = "Body";
    static constexpr const char* BasketTopPart = "BasketTop";
    static constexpr const char* BasketBottomPart = "BasketBottom";

    engine::SkeletonAnimation* skeleton = nullptr;
    std::vector<engine::Sprite> bodies, topBaskets, bottomBaskets;

    void ChangeBody(GameMode gameMode);
    // The renderer of a part once the rig has been built, else null.
    engine::SpriteRenderer* Renderer(const char* part) const;
};

}  // namespace app::catch_food
