/*
 * Plays the curtain's animations on track 0, starting with loopName as the component starts. The
 * named play methods go through PlayOnce, so their tasks end when the animation has run through
 * once.
 */
#include "MiniGames/Bath/Curtain.h"

#include "engine/anim/WaitForCompletion.h"

namespace app::bath {

void Curtain::Start() { PlayLoop().Forget(); }

void Curtain::PlayAnimation(const std::string& animationName, bool loop, std::function<void()> onComplete) {
    auto entry = skeletonAnimation->SetAnimation(0, animationName, loop);
    if (onComplete) entry->OnComplete.Add([onComplete](engine::TrackEntry&) { onComplete(); });
}

engine::Task<> Curtain::PlayOnce(std::string animationName) {
    // Without a skeleton or its data the task ends at once, so a caller waiting on the curtain
    // goes on; PlayIn has requested its sound by then.
    if (!skeletonAnimation || !skeletonAnimation->HasData()) co_return;
    auto entry = skeletonAnimation->SetAnimation(0, animationName, false);
    co_await engine::WaitForCompletion(entry, DestroyToken());
}

engine::Task<> Curtain::PlayIn() {
    if (_audioService) _audioService->Play(AudioName::BathCurtain, SoundSource::MiniGame).Forget();
    return PlayOnce(inName);
}

engine::Task<> Curtain::PlayOut() { return PlayOnce(outName); }
engine::Task<> Curtain::PlayLoop() { return PlayOnce(loopName); }
engine::Task<> Curtain::PlayIdle() { return PlayOnce(idleName); }

}  // namespace app::bath
