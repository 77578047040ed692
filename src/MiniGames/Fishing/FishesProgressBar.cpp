/*
 * Keeps no count of its own: filled icons are counted from their flags each time. AddFish picks
 * the first empty icon, moves the fish to the bar's layer and depth, and runs three tweens side by
 * side, waiting only for the flight.
 */
#include "MiniGames/Fishing/FishesProgressBar.h"

#include <algorithm>

#include "MiniGames/Fishing/Fish.h"
#include "MiniGames/Fishing/FishIcon.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app::fishing {

// A bar without icons counts as filled.
bool FishesProgressBar::IsFilled() const {
    return std::all_of(fishIcons.begin(), fishIcons.end(), [](const FishIcon* i) { return i->ContainsFish(); });
}

int FishesProgressBar::FilledCount() const {
    return static_cast<int>(
        std::count_if(fishIcons.begin(), fishIcons.end(), [](const FishIcon* i) { return i->ContainsFish(); }));
}

void FishesProgressBar::Clear() {
    for (auto* icon : fishIcons) icon->Clear();
}

// The icon is marked only on arrival, so a second call during a flight would choose the same icon;
// calls have to follow one another.
engine::Task<> FishesProgressBar::AddFish(Fish& fish) {
    auto it = std::find_if(fishIcons.begin(), fishIcons.end(), [](const FishIcon* i) { return !i->ContainsFish(); });
    // With a full bar the fish is left untouched.
    if (it == fishIcons.end()) co_return;
    FishIcon& icon = **it;
    fish.Reset();
    // The bar is drawn over the game; the fish flies over the bar.
    if (fish.spriteRenderer) {
        fish.spriteRenderer->SetSortingLayer(engine::SortingLayers::UI);
        fish.spriteRenderer->SetSortingOrder(10);
    }
    auto& t = fish.GetTransform();
    engine::Vector3 target = icon.GetTransform().Position();
    engine::Vector3 p = t.Position();
    // The final depth is taken at once, so z stays constant in flight: an icon at z 5 means 4
    // throughout.
    t.SetPosition({p.x, p.y, target.z - 1.0f});
    float anchorScale = gameplayAnchor ? gameplayAnchor->GetTransform().LocalScale().x : 1.0f;
    // The fish inherits the anchor's scale, so it is divided out: a 1.3 wide icon under scale 2
    // gives 0.65. A zero scale counts as 1.
    float size = icon.Size().x / (anchorScale != 0.0f ? anchorScale : 1.0f);
    engine::RotateTo(t, 0.0f, moveDuration);
    engine::ScaleTo(t, size, moveDuration);
    auto flight = engine::MoveTo(t, target + engine::Vector3{0.0f, 0.0f, -1.0f}, moveDuration);
    co_await flight.Await(fish.DestroyToken());
    audioService_->Play(AudioName::ProgressBAr, SoundSource::MiniGame).Forget();
    icon.SetFishSprite(fish.Sprite());
}

}  // namespace app::fishing
