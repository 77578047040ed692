/*
 * Fills the sea's background with swimmers over time and swaps them all for one UFO when space
 * begins. Start launches Setup, which runs on by itself across frames, so RespawnUfoOnly can come
 * between two of its waits. They share ufoShown_, which ends the fish loop, and elements_, which
 * holds the swimmers to destroy.
 */
#include "MiniGames/CatchFood/EnvironmentMover.h"

#include <algorithm>
#include <utility>

#include "MiniGames/CatchFood/BubbleMover.h"
#include "MiniGames/Fishing/Fish.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"

namespace app::catch_food {

void EnvironmentMover::Start() { Setup().Forget(); }

engine::Task<> EnvironmentMover::Setup() {
    std::vector<std::pair<float, engine::Sprite>> keyed;
    for (const auto& sprite : fishSprites) keyed.emplace_back(random_->Value(), sprite);
    // Sorting by a random key shuffles the pictures without repeats: keys 0.7, 0.1, 0.4 for A, B,
    // C give B, C, A.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto token = DestroyToken();
    try {
        for (int i = 0; i < MaxFishCount && i < static_cast<int>(keyed.size()); ++i) {
            // The wait comes first, so with 2 s the fish appear at about 2, 4 and 6 s.
            co_await engine::Delay(spawnInterval, token);
            // The space world has taken over meanwhile: no more fish.
            if (ufoShown_) co_return;
            CreateFish(keyed[static_cast<size_t>(i)].second);
        }
    } catch (const engine::OperationCanceled&) {
        // The mover went with the scene.
    }
}

void EnvironmentMover::CreateFish(const engine::Sprite& fishSprite) {
    if (!fishTemplate) return;
    fishing::Fish& fish = fishTemplate(elementsParent ? *elementsParent : GetGameObject());
    fish.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    fish.Setup(fishSprite);
    elements_.emplace_back(fish);
}

void EnvironmentMover::CreateUfo() {
    if (!ufoTemplate) return;
    fishing::Fish& ufo = ufoTemplate(elementsParent ? *elementsParent : GetGameObject());
    ufo.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // The UFO has no picture list; it is set up with the sprite it already carries.
    ufo.Setup(ufo.Sprite());
    elements_.emplace_back(ufo);
}

void EnvironmentMover::DestroyElements() {
    for (auto& element : elements_) {
        if (element) element->GetGameObject().Destroy();
    }
    elements_.clear();
}

void EnvironmentMover::RespawnUfoOnly() {
    // Set before the sea is cleared, so a Setup still waiting adds no fish beside the UFO.
    ufoShown_ = true;
    for (auto* bubble : bubbleMovers) {
        if (bubble) bubble->GetGameObject().SetActive(false);
    }
    DestroyElements();
    CreateUfo();
}

}  // namespace app::catch_food
