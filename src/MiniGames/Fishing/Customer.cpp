/*
 * Changes the customer's wish and plays the reactions to a catch. UpdateWantedFish shrinks the
 * bubble first and sets the new sprite before growing it again, so the picture changes while the
 * bubble has zero scale. The tween and delay waits take DestroyToken, which ends them with the
 * component.
 */
#include "MiniGames/Fishing/Customer.h"

#include "MiniGames/Fishing/Fish.h"
#include "MiniGames/Fishing/FishSpritesContainer.h"
#include "MiniGames/Fishing/Sea.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app::fishing {

void Customer::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

engine::Task<> Customer::ScaleBubbles(float scale) {
    if (!bubbles) co_return;
    auto tween = engine::ScaleTo(bubbles->GetTransform(), scale, scalingSpeed);
    co_await tween.Await(DestroyToken());
}

engine::Task<> Customer::HideBubbles() { co_await ScaleBubbles(0.0f); }
engine::Task<> Customer::ShowBubbles() { co_await ScaleBubbles(1.0f); }

engine::Task<> Customer::UpdateWantedFish() {
    co_await HideBubbles();
    Trigger("Look");
    // Read after the bubble has shrunk, so the choice is made among the fish present then, not at
    // the time of the call.
    const auto& fishes = sea_->Fishes();
    // With no fish to wish for, the wish becomes an empty string and the bubble stays shrunk.
    if (fishes.empty()) {
        wantedFish_.clear();
        co_return;
    }
    wantedFish_ = random_->Item(fishes)->FishType();
    if (wantedFishRenderer) wantedFishRenderer->SetSprite(sprites_->Find(wantedFish_));
    co_await ShowBubbles();
}

void Customer::PlayRightAnimation() { Trigger("RightFish"); }

// Waits for wrongDuration, not for the animation itself, whereas PlayRightAnimation returns
// without waiting.
engine::Task<> Customer::PlayWrongAnimation() {
    Trigger("WrongFish");
    co_await engine::Delay(wrongDuration, DestroyToken());
}

}  // namespace app::fishing
