/*
 * Turns a tap into a choice: a tap that passes the guards lights the character, raises the event,
 * then starts the cooldown and the greeting side by side without waiting for either. All
 * animations go through one helper on track 0, so a new one takes the place of the last.
 */
#include "MiniGames/Bath/GreetingsChar.h"

#include "engine/anim/WaitForCompletion.h"
#include "engine/tasks/Delay.h"

namespace app::bath {

void GreetingsChar::OnPointerClick(const engine::PointerEventData&) {
    if (_blocked || !_canSelect || selected_) return;
    SelectCharacter();
}

// Applies none of the tap guards, so a direct call selects even a blocked character.
void GreetingsChar::SelectCharacter() {
    // Marked before the event is raised, so handlers already see IsSelected() as true.
    Activate();
    OnCharacterSelected.Raise(*this, characterType);
    SelectionCooldown().Forget();
    PlayGreetingsAction().Forget();
}

void GreetingsChar::Activate() {
    selected_ = true;
    if (lightObject) lightObject->SetActive(true);
}

void GreetingsChar::Deselect() {
    selected_ = false;
    if (lightObject) lightObject->SetActive(false);
}

void GreetingsChar::SetTimeScale(bool active) {
    if (skeletonAnimation) skeletonAnimation->SetTimeScale(active ? 1.0f : 0.0f);
}

engine::Task<> GreetingsChar::SelectionCooldown() {
    _canSelect = false;
    co_await engine::Delay(2.0, DestroyToken());
    _canSelect = true;
}

engine::Task<> GreetingsChar::PlayGreetingsIdle() { return PlayAnimationGreetingsChar(greetingsIdle, true); }

engine::Task<> GreetingsChar::PlayGreetingsAction() {
    co_await PlayAnimationGreetingsChar(greetingsAction, false);
    // The object may have been switched off while the greeting played; the idle loop then isn't
    // started.
    if (GetGameObject().ActiveInHierarchy()) PlayAnimationGreetingsChar(greetingsIdle, true).Forget();
}

engine::Task<> GreetingsChar::PlayAnimationGreetingsChar(std::string animationName, bool loop) {
    if (!skeletonAnimation || !skeletonAnimation->HasData()) co_return;
    auto entry = skeletonAnimation->SetAnimation(0, animationName, loop);
    co_await engine::WaitForCompletion(entry, DestroyToken());
}

}  // namespace app::bath
