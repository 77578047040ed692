#pragma once
#include <string>

#include "MiniGames/TriggerAnimator.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/di/Deps.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app::fishing {

class FishSpritesContainer;
class Sea;

// The customer and the speech bubble with the fish wanted. A new wish is always a fish in the sea now (none
// while the sea is empty); the bubble shrinks away, the customer looks, the bubble comes back with the new
// fish. Its waits and tweens end with it.
class Customer : public engine::Component {
public:
    using ConstructInject = engine::Deps<Sea, FishSpritesContainer, IRandomGenerator>;

    engine::SpriteRenderer* wantedFishRenderer = nullptr;
    engine::GameObject* bubbles = nullptr;
    float scalingSpeed = 0.5f;
    TriggerAnimator* animator = nullptr;
    float wrongDuration = 1.0f;

    void Construct(Sea& sea, FishSpritesContainer& sprites, IRandomGenerator& random) {
        sea_ = &sea;
        sprites_ = &sprites;
        random_ = &random;
    }

    const std::string& WantedFish() const { return wantedFish_; }
    engine::Task<> UpdateWantedFish();
    engine::Task<> HideBubbles();
    engine::Task<> ShowBubbles();
    void PlayRightAnimation();
    engine::Task<> PlayWrongAnimation();

private:
    engine::Task<> ScaleBubbles(float scale);
    void Trigger(const char* name);

    Sea* sea_ = nullptr;
    FishSpritesContainer* sprites_ = nullptr;
    IRandomGenerator* random_ = nullptr;
    std::string wantedFish_;
};

}  // namespace app::fishing
