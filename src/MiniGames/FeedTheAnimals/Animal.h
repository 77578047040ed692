#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "MiniGames/FeedTheAnimals/AnimalType.h"
#include "MiniGames/FeedTheAnimals/FoodData.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"

namespace app::feed_animals {

class FoodItem;

// The bear or the squirrel: the food it asks for in its cloud, its drop area (x and y of `trigger`'s box,
// edges included), where food lands, and its one-shot animations, each followed by an idle loop chosen at
// random once it ends undisturbed (a newer one-shot takes over and only its end starts the idle). The
// request stays what was set last, also after the animal has eaten; none before the first.
class Animal : public engine::Component {
public:
    using ConstructInject = engine::Deps<IRandomGenerator>;
    static constexpr float CloudFadeDuration = 0.4f;

    AnimalType type = AnimalType::Bear;
    engine::GameObject* itemAnchor = nullptr;
    engine::BoxCollider2D* trigger = nullptr;
    engine::SpriteRenderer* requestSpriteRenderer = nullptr;
    engine::SpriteRenderer* cloud = nullptr;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::string idleAnim = "Idle";
    std::string idleBlinkingAnim = "Idle_Blink";
    std::string eatAnim = "Right";
    std::string sadAnim = "Wrong";
    std::string sickAnim = "Feel_sick";

    void Construct(IRandomGenerator& random) { random_ = &random; }

    AnimalType Type() const { return type; }
    engine::GameObject& ItemAnchor() const { return itemAnchor ? *itemAnchor : GetGameObject(); }
    std::optional<FoodType> CurrentRequest() const { return currentRequest_; }
    // Its cloud shows a food (set by SetRequest, cleared by PlayEat).
    bool IsAsking() const { return asking_; }

    // Fades the cloud and its picture in.
    engine::Task<> Setup();
    void SetRequest(const FoodData& data);
    bool IsInside(const FoodItem& item) const;
    bool IsCorrect(FoodType foodType) const { return currentRequest_ == foodType; }
    void PlayEat();
    void PlaySad() { PlayAnimation(sadAnim); }
    void PlayNonEdible() { PlayAnimation(sickAnim); }
    void PlayAnimation(const std::string& anim);

private:
    std::optional<FoodType> currentRequest_;
    bool asking_ = false;
    std::uint32_t playId_ = 0;
    // The last one-shot and its end's handler (declared in this order so the handler goes first).
    std::shared_ptr<engine::TrackEntry> oneShot_;
    engine::Subscription oneShotDone_;
    IRandomGenerator* random_ = nullptr;
};

}  // namespace app::feed_animals
