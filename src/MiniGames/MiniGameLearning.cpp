/*
 * Plays a tutorial and keeps a saved flag for it; the base DoPlay and DisableBlur end at once, so
 * a subclass overrides what it needs.
 */
#include "MiniGames/MiniGameLearning.h"

namespace app {

engine::Task<bool> MiniGameLearning::Play(bool playAlways) {
    if (playAlways) {
        co_await DoPlay();
        co_return true;
    }
    // For Memories the key is "Memories_Learning_IsPlayed".
    std::string key = FlagKey(GameName());
    bool played = co_await saveLoadService_->Load<bool>(key, false);
    if (played) {
        DisableBlur().Forget();
        co_return false;
    }
    co_await DoPlay();
    saveLoadService_->Save(key, true);
    co_return true;
}

engine::Task<> MiniGameLearning::DoPlay() { co_return; }
engine::Task<> MiniGameLearning::DisableBlur() { co_return; }

}  // namespace app
