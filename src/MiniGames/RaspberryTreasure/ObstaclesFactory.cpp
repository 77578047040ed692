/*
 * Owns the obstacles and decides what each one carries when it is handed out. Setup builds them
 * once; after that Create draws a free one at random, resets it and runs the placement rules, and
 * Destroy makes it free again. The rules are tried in a fixed order and the first that applies
 * ends the search. Their counters last for a stage, so SetStage has to run before the first Create
 * to draw the rocket's threshold.
 */
#include "MiniGames/RaspberryTreasure/ObstaclesFactory.h"

#include <algorithm>

#include "Extensions/ListExtensions.h"
#include "MiniGames/RaspberryTreasure/GiftsProgressBar.h"
#include "MiniGames/RaspberryTreasure/Obstacle.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "MiniGames/RaspberryTreasure/RocketBooster.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

// The dynamic pool holds the free obstacles and shrinks as they are handed out; the persistant
// pool stays complete, so SetStage also reaches an obstacle that is on the road.
void ObstaclesFactory::Setup() {
    for (const auto& t : obstacleTemplates) {
        auto& obstacle = CreateObstacle(t);
        dynamicObstaclesPool_.push_back(&obstacle);
        persistantObstaclesPool_.push_back(&obstacle);
    }
}

Obstacle& ObstaclesFactory::CreateObstacle(const ObstacleTemplate& obstacleTemplate) {
    auto& obstacle = obstacleTemplate(obstaclesParent ? *obstaclesParent : GetGameObject());
    obstacle.GetTransform().SetLocalPosition({});
    // Without an anchor of its own an obstacle carries the items on its own object.
    auto* gifts = obstacle.giftAnchor ? obstacle.giftAnchor : &obstacle.GetGameObject();
    auto* road = obstacle.roadGiftAnchor ? obstacle.roadGiftAnchor : &obstacle.GetGameObject();
    obstacle.SetupGift(giftTemplate(*gifts), *audioService_, *haptics_);
    obstacle.SetupSecondGift(giftTemplate(*gifts), *audioService_, *haptics_);
    obstacle.SetupRoadGift(giftTemplate(*road), *audioService_, *haptics_);
    obstacle.SetupRocket(rocketTemplate(*gifts), *audioService_, *haptics_);
    return obstacle;
}

// The road gift timer and the last chance result are not reset and carry over into the new stage.
void ObstaclesFactory::SetStage(int stage) {
    for (auto* obstacle : persistantObstaclesPool_) obstacle->SetStage(stage);
    // The upper bound is excluded, so this draws 2, 3, 4 or 5.
    boosterSpawnNumber_ = random_->Range(2, 6);
    giftsSpawnNumber_ = 0;
    boostEarned_ = false;
    boostSpawned_ = false;
    boostObstacleSpawned_ = 0;
}

void ObstaclesFactory::Update() { giftSpawnTimer_ += engine::Runtime::Current().GetTime().deltaTime; }

Obstacle& ObstaclesFactory::Create() {
    Obstacle* obstacle = ListExtensions::GetRandomItem(dynamicObstaclesPool_, *random_);
    // Taken out of the free pool so that it can't be drawn again before Destroy returns it.
    dynamicObstaclesPool_.erase(std::find(dynamicObstaclesPool_.begin(), dynamicObstaclesPool_.end(), obstacle));
    obstacle->Clear();
    TryToShowGifts(*obstacle);
    return *obstacle;
}

// Returning an obstacle that is already free changes nothing; a second entry would let it be
// handed out twice.
void ObstaclesFactory::Destroy(Obstacle& obstacle) {
    if (std::find(dynamicObstaclesPool_.begin(), dynamicObstaclesPool_.end(), &obstacle) == dynamicObstaclesPool_.end()) {
        dynamicObstaclesPool_.push_back(&obstacle);
    }
}

void ObstaclesFactory::TryToShowGifts(Obstacle& obstacle) {
    if (HandleBoostState(obstacle)) return;
    if (HandleFirstGiftSpawn(obstacle)) return;
    if (HandleRocketActivation(obstacle)) return;
    HandleGiftAndRoadGiftActivation(obstacle);
}

bool ObstaclesFactory::IsBoost() const { return runner && runner->IsBoost(); }

// Range leaves out its upper bound, so Steps + 1 makes exactly 1.0 possible. Steps is a power of
// two, which keeps the division exact in a float.
float ObstaclesFactory::Random01() {
    constexpr int Steps = 1 << 20;
    return static_cast<float>(random_->Range(0, Steps + 1)) / static_cast<float>(Steps);
}

// Once the reward is placed this returns false even while the boost lasts, and the ordinary rules
// take over for the rest of it.
bool ObstaclesFactory::HandleBoostState(Obstacle& obstacle) {
    if (!IsBoost() || boostEarned_) return false;
    boostObstacleSpawned_ += 1;
    obstacle.ActivateGift(false);
    obstacle.ActivateSecondGift(false);
    obstacle.ActivateRocket(false);
    bool reward = boostObstacleSpawned_ == 5;
    // The first four carry nothing, so the road gift of the fifth is the boost's reward.
    obstacle.ActivateRoadGift(reward);
    if (reward) {
        // The reward counts as a road gift, so the next one is again a full interval away.
        giftSpawnTimer_ = 0.0f;
        boostEarned_ = true;
    }
    return true;
}

bool ObstaclesFactory::HandleFirstGiftSpawn(Obstacle& obstacle) {
    // Zero means that the stage has had no gift yet. A boost at that point is handled earlier and
    // leaves the first gift waiting.
    if (giftsSpawnNumber_ != 0) return false;
    giftsSpawnNumber_ = 1;
    obstacle.ActivateGift(true);
    obstacle.ActivateSecondGift(false);
    obstacle.ActivateRocket(false);
    obstacle.ActivateRoadGift(false);
    return true;
}

bool ObstaclesFactory::HandleRocketActivation(Obstacle& obstacle) {
    if (boostSpawned_ || boostEarned_ || giftsProgressBar_->FilledCount() < boosterSpawnNumber_) return false;
    obstacle.ActivateRocket(true);
    obstacle.ActivateGift(false);
    obstacle.ActivateSecondGift(false);
    // Set when the rocket is placed, whether or not the runner picks it up.
    boostSpawned_ = true;
    return true;
}

void ObstaclesFactory::HandleGiftAndRoadGiftActivation(Obstacle& obstacle) {
    if (lastActivateState_) {
        // Integer division: with 7 icons the half is 3, so 2 empty icons give 0.9 and 3 give 0.7.
        float chance = giftsProgressBar_->UnFilledIconsCount() < giftsProgressBar_->IconsCount() / 2 ? 0.9f : 0.7f;
        lastActivateState_ = Random01() <= chance;
    } else {
        // A miss last time forces a gift now, without a draw.
        lastActivateState_ = true;
    }
    bool placed = lastActivateState_;
    if (placed) giftsSpawnNumber_ += 1;
    obstacle.ActivateRocket(false);
    obstacle.ActivateGift(placed);
    obstacle.ActivateSecondGift(false);
    // The second gift counts too, so the number never rests on a multiple of 3. From 1 a gift
    // makes 2, the next makes 3 and brings a second one, which makes 4; the next pair comes at 6.
    if (giftsSpawnNumber_ % 3 == 0) {
        obstacle.ActivateSecondGift(placed);
        if (placed) giftsSpawnNumber_ += 1;
    }
    // Independent of the chance above: an obstacle without a gift can still have a road gift.
    bool road = giftSpawnTimer_ >= GiftSpawnInterval;
    obstacle.ActivateRoadGift(road);
    if (road) giftSpawnTimer_ = 0.0f;
}

}  // namespace app
