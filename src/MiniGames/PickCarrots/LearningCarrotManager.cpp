/*
 * Shows one of two carrots once the saved flag has loaded; the regular one needs both a normal
 * game and a tutorial already played.
 */
#include "MiniGames/PickCarrots/LearningCarrotManager.h"

#include "MiniGames/PickCarrots/Carrot.h"
#include "engine/scene/GameObject.h"

namespace app {

engine::Task<> LearningCarrotManager::CheckCarrot() {
    bool played = co_await saveLoadService_->Load<bool>(LearningFlagKey, false);
    bool regular = !pickCarrotsConfig_->IsOnboardingConfig() && played;
    carrot->GetGameObject().SetActive(regular);
    learningCarrot->GetGameObject().SetActive(!regular);
}

}  // namespace app
