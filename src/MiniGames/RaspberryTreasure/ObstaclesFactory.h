#pragma once
#include <functional>
#include <vector>

#include "MiniGames/ISoundPlayer.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/di/Deps.h"
#include "engine/haptics/IHaptics.h"
#include "engine/scene/Component.h"

namespace app {

class GiftsProgressBar;
class Obstacle;
class RaspberryTreasureGift;
class RocketBooster;
class Runner;

// The pool of obstacles (one per template) and the rules for what each run carries. Per stage: the first
// obstacle one gift; the rocket once, on the first obstacle after the bar holds 2 to 5 filled icons (drawn
// per stage), never during a boost nor after the boost's reward; during a boost four bare obstacles and a
// fifth with a road gift; otherwise a gift by chance (0.9 when fewer than half the icons are empty, else
// 0.7, and never two misses in a row), a second gift with every third one, and a road gift at most every
// 7 s. An empty template list leaves the pool empty and Create throws std::out_of_range.
class ObstaclesFactory : public engine::Component {
public:
    using ConstructInject = engine::Deps<GiftsProgressBar, ISoundPlayer, engine::IHaptics, IRandomGenerator>;
    using ObstacleTemplate = std::function<Obstacle&(engine::GameObject& parent)>;
    using GiftTemplate = std::function<RaspberryTreasureGift&(engine::GameObject& parent)>;
    using RocketTemplate = std::function<RocketBooster&(engine::GameObject& parent)>;
    static constexpr float GiftSpawnInterval = 7.0f;

    Runner* runner = nullptr;
    std::vector<ObstacleTemplate> obstacleTemplates;
    engine::GameObject* obstaclesParent = nullptr;
    GiftTemplate giftTemplate;
    RocketTemplate rocketTemplate;

    void Construct(GiftsProgressBar& giftsProgressBar, ISoundPlayer& audioService, engine::IHaptics& haptics,
                   IRandomGenerator& random) {
        giftsProgressBar_ = &giftsProgressBar;
        audioService_ = &audioService;
        haptics_ = &haptics;
        random_ = &random;
    }

    void Setup();
    void SetStage(int stage);
    Obstacle& Create();
    void Destroy(Obstacle& obstacle);
    // The placement rules on one obstacle (Create runs them).
    void TryToShowGifts(Obstacle& obstacle);

    int BoosterSpawnNumber() const { return boosterSpawnNumber_; }
    int GiftsSpawnNumber() const { return giftsSpawnNumber_; }
    bool BoostSpawned() const { return boostSpawned_; }
    bool BoostEarned() const { return boostEarned_; }
    float GiftSpawnTimer() const { return giftSpawnTimer_; }
    const std::vector<Obstacle*>& Obstacles() const { return persistantObstaclesPool_; }
    const std::vector<Obstacle*>& FreeObstacles() const { return dynamicObstaclesPool_; }

protected:
    void Update() override;

private:
    Obstacle& CreateObstacle(const ObstacleTemplate& obstacleTemplate);
    bool HandleBoostState(Obstacle& obstacle);
    bool HandleFirstGiftSpawn(Obstacle& obstacle);
    bool HandleRocketActivation(Obstacle& obstacle);
    void HandleGiftAndRoadGiftActivation(Obstacle& obstacle);
    bool IsBoost() const;
    float Random01();

    GiftsProgressBar* giftsProgressBar_ = nullptr;
    ISoundPlayer* audioService_ = nullptr;
    engine::IHaptics* haptics_ = nullptr;
    IRandomGenerator* random_ = nullptr;
    std::vector<Obstacle*> dynamicObstaclesPool_;
    std::vector<Obstacle*> persistantObstaclesPool_;
    float giftSpawnTimer_ = 0.0f;
    bool lastActivateState_ = true;
    int boosterSpawnNumber_ = 0;
    int giftsSpawnNumber_ = 0;
    bool boostEarned_ = false;
    bool boostSpawned_ = false;
    int boostObstacleSpawned_ = 0;
};

}  // namespace app
