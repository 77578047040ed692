/*
 * Creates the falling items and decides which are gifts. StartSpawn launches SpawnLoop, which
 * calls Spawn and waits in turn; Spawn and SpawnForTutorial both build through Make and then
 * activate the item themselves. Construct must have run first, since the random source is used
 * unchecked.
 */
#include "MiniGames/CatchFood/FallingItemsSpawner.h"

#include "MiniGames/CatchFood/CatchableItem.h"
#include "MiniGames/RaspberryTreasure/RaspberryTreasureGift.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app::catch_food {

float FallingItemsSpawner::SpawnHeight() const { return spawnY ? spawnY->GetTransform().Position().y : 0.0f; }

void FallingItemsSpawner::StartSpawn(int stage, GameMode mode) {
    isActive_ = true;
    SpawnLoop(stage, mode, ++generation_).Forget();
}

engine::Task<> FallingItemsSpawner::SpawnLoop(int stage, GameMode mode, int generation) {
    auto token = DestroyToken();
    try {
        // isActive_ alone is not enough: after Stop and a quick StartSpawn the older loop would
        // wake to find it true again. Its outdated generation number ends it.
        while (isActive_ && generation == generation_) {
            Spawn(stage, mode);
            co_await engine::Delay(spawnDelay, token);
        }
    } catch (const engine::OperationCanceled&) {
        // The spawner went with the scene.
    }
}

CatchableItem* FallingItemsSpawner::Make(const std::vector<ItemTemplate>& templates, bool correct,
                                         engine::Vector3 at) {
    for (const auto& t : templates) {
        if (t.isCorrect != correct || !t.make) continue;
        CatchableItem& item = t.make(GetGameObject());
        item.GetTransform().SetPosition(at);
        // Done here so that a gift view has its sounds and haptics before the caller activates the
        // item.
        if (item.giftView && sounds_ && haptics_) item.giftView->Setup(*sounds_, *haptics_);
        return &item;
    }
    return nullptr;
}

CatchableItem* FallingItemsSpawner::Spawn(int stage, GameMode mode) {
    // A draw of 0.5 gives a gift in stage 1 (chance 0.6) but a wrong item in stage 0 (chance 0.4).
    bool correct = random_->Value() < GetCorrectChance(stage);
    float x = random_->Range(-spawnX, spawnX);
    CatchableItem* item = Make(mode == GameMode::Space ? spaceTemplates : seaTemplates, correct,
                               {x, SpawnHeight(), 0.0f});
    if (!item) return nullptr;
    if (correct) {
        item->ActivateWithGift(stage);
        return item;
    }
    int index = 0;
    // With a single sprite the redraw below could never find a different index, so index 0 is used
    // directly. The initial -1 matches no index, so the first draw always stands.
    if (item->SpritesCount() >= 2) {
        do {
            index = random_->Range(0, item->SpritesCount());
        } while (index == lastSpriteIndex_);
    }
    lastSpriteIndex_ = index;
    item->ActivateWithSprite(index);
    return item;
}

CatchableItem* FallingItemsSpawner::SpawnForTutorial() {
    CatchableItem* gift = Make(seaTemplates, true, {-3.0f, SpawnHeight() + 1.0f, 0.0f});
    CatchableItem* wrong = Make(seaTemplates, false, {2.0f, SpawnHeight(), 0.0f});
    if (gift) gift->ActivateWithGift(0);
    if (wrong) wrong->ActivateWithSprite(wrong->SpritesCount() > 0 ? random_->Range(0, wrong->SpritesCount()) : 0);
    return gift;
}

}  // namespace app::catch_food
