/*
 * Triggers the cast, waits, then starts the reel's sound without waiting for it to finish.
 */
#include "MiniGames/Fishing/Fisher.h"

#include "engine/tasks/Delay.h"

namespace app::fishing {

engine::Task<> Fisher::DoFishing() {
    if (animator) animator->SetTrigger(fishingAnimation);
    co_await engine::Delay(fishingDuration, DestroyToken());
    audioService_->Play(AudioName::Fishing, SoundSource::MiniGame).Forget();
}

}  // namespace app::fishing
