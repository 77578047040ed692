/*
 * Keeps the swimming fish and their tap subscriptions in two lists that share indexes, filled by
 * CreateNewFish and trimmed by KillFish.
 */
#include "MiniGames/Fishing/Sea.h"

#include <algorithm>
#include <string>

#include "MiniGames/Fishing/Fish.h"
#include "MiniGames/Fishing/FishFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app::fishing {

engine::Task<> Sea::Setup() {
    if (closeButton) closeButton->SetActive(false);
    // The wait comes first: with the defaults the fish appear at about 1.2 s and 2.4 s, and
    // OnGameStarted follows the second.
    while (static_cast<int>(fishes_.size()) < MaxFishCount) {
        co_await engine::Delay(spawnInterval, DestroyToken());
        CreateNewFish();
    }
    if (closeButton) closeButton->SetActive(true);
    OnGameStarted.Raise();
}

Fish& Sea::CreateNewFish() {
    std::vector<std::string> inSea;
    for (auto* fish : fishes_) inSea.push_back(fish->FishType());
    Fish& fish = fishFactory_->Create(inSea);
    taps_.push_back(fish.OnFishClicked.Subscribe([this](Fish& f) { OnFishClicked.Raise(f); }));
    fishes_.push_back(&fish);
    return fish;
}

void Sea::KillFish(Fish& fish) {
    auto it = std::find(fishes_.begin(), fishes_.end(), &fish);
    if (it != fishes_.end()) {
        // Erased before the fish, since the index comes from the iterator, which erasing from
        // fishes_ invalidates; killing the second fish drops taps_[1].
        taps_.erase(taps_.begin() + (it - fishes_.begin()));
        fishes_.erase(it);
    }
    fish.GetGameObject().Destroy();
}

}  // namespace app::fishing
