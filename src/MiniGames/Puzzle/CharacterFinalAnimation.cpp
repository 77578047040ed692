/*
 * Shows the object, waits, then hides it; a cancelled wait leaves by exception and skips the
 * hiding.
 */
#include "MiniGames/Puzzle/CharacterFinalAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> CharacterFinalAnimation::Play() {
    GetGameObject().SetActive(true);
    co_await engine::Delay(duration, DestroyToken());
    GetGameObject().SetActive(false);
}

}  // namespace app
