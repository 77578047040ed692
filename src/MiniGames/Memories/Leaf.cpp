/*
 * Plays a card's turns and scale changes as awaitable tasks, while taps are only passed on as an
 * event.
 */
#include "MiniGames/Memories/Leaf.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void Leaf::Setup(LeafCharacters character, const engine::Sprite& icon) {
    // Must be read while the card has its full size: after Hide it would be zero, and Show would
    // grow to nothing.
    localScale_ = GetTransform().LocalScale();
    character_ = character;
    if (characterRenderer) characterRenderer->SetSprite(icon);
}

engine::Task<> Leaf::TurnUp() {
    // Changed before the animation, so a tap during the turn already finds the card face up.
    up_ = true;
    if (animator) animator->SetTrigger("Up");
    // Timed by animationDuration; the animator itself is not asked when it is done.
    co_await engine::Delay(animationDuration, DestroyToken());
}

engine::Task<> Leaf::TurnDown() {
    up_ = false;
    if (animator) animator->SetTrigger("Down");
    co_await engine::Delay(animationDuration, DestroyToken());
}

engine::Task<> Leaf::ScaleTo(engine::Vector3 scale) {
    auto tween = engine::ScaleTo(GetTransform(), scale, hideDuration);
    tween.SetLink(GetGameObject());
    co_await tween.Await(DestroyToken());
}

engine::Task<> Leaf::Hide() { return ScaleTo({0.0f, 0.0f, 0.0f}); }

engine::Task<> Leaf::Show() { return ScaleTo(localScale_); }

engine::Task<> Leaf::DoClickAction() {
    OnLeafClick.Raise(*this);
    co_return;
}

}  // namespace app
