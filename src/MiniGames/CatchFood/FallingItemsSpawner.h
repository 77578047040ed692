#pragma once
#include <functional>
#include <vector>

#include "MiniGames/CatchFood/GameMode.h"
#include "MiniGames/ISoundPlayer.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/haptics/IHaptics.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app::catch_food {

class CatchableItem;

// Drops an item at once and then every spawnDelay seconds while its loop runs: a gift with the chance of
// the stage (correctChanceStage1 for an even stage, correctChanceStage2 for an odd one), else a wrong
// picture never the same index twice in a row, at a random x in +-spawnX at spawnY's height. Only the
// first correct and the first wrong template of a world are used. Each StartSpawn starts a new loop and
// ends the older one, so loops never overlap; Stop ends the running loop at its next check, and the loop's
// waits end with the spawner.
class FallingItemsSpawner : public engine::Component {
public:
    using ConstructInject = engine::Deps<IRandomGenerator, ISoundPlayer, engine::IHaptics>;

    struct ItemTemplate {
        bool isCorrect = false;
        std::function<CatchableItem&(engine::GameObject& parent)> make;
    };

    std::vector<ItemTemplate> seaTemplates, spaceTemplates;
    float spawnDelay = 1.0f;
    float spawnX = 4.0f;
    engine::GameObject* spawnY = nullptr;
    float correctChanceStage1 = 0.4f;
    float correctChanceStage2 = 0.6f;

    void Construct(IRandomGenerator& random, ISoundPlayer& sounds, engine::IHaptics& haptics) {
        random_ = &random;
        sounds_ = &sounds;
        haptics_ = &haptics;
    }

    void StartSpawn(int stage, GameMode mode);
    CatchableItem* Spawn(int stage, GameMode mode);
    float GetCorrectChance(int stage) const { return stage % 2 == 0 ? correctChanceStage1 : correctChanceStage2; }
    void Stop() { isActive_ = false; }
    bool IsSpawning() const { return isActive_; }
    // The tutorial's gift (returned) at (-3, spawn height + 1) and a wrong item at (2, spawn height), both
    // from the sea templates; null when the sea has no gift template.
    CatchableItem* SpawnForTutorial();

private:
    engine::Task<> SpawnLoop(int stage, GameMode mode, int generation);
    CatchableItem* Make(const std::vector<ItemTemplate>& templates, bool correct, engine::Vector3 at);
    float SpawnHeight() const;

    IRandomGenerator* random_ = nullptr;
    ISoundPlayer* sounds_ = nullptr;
    engine::IHaptics* haptics_ = nullptr;
    bool isActive_ = true;
    int lastSpriteIndex_ = -1;
    int generation_ = 0;
};

}  // namespace app::catch_food
