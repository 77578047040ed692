/*
 * Looks up a clip's media reference for the current language and wraps it in a clip object tied to
 * the shared presenter. Playback runs through that clip, while pause, resume and stop ask the
 * presenter which player is on top.
 */
#include "Services/VideoPlaying/VideoPlayer.h"

namespace app {

VideoPlayer::VideoPlayer(ClipReferencesContainer& clipReferences, VideoPresenter& videoPresenter,
                         ICurrentLanguage& languageService, const ClipServicesSettings& settings)
    : clipReferences_(clipReferences),
      videoPresenter_(videoPresenter),
      languageService_(languageService),
      dataFolder_(settings.dataFolder) {}

std::shared_ptr<CustomVideoClip> VideoPlayer::GetClip(ClipNames clipName) {
    const MediaReference& reference =
        clipReferences_.GetForLanguage(clipName, languageService_.CurrentLanguageName());
    auto clip = std::make_shared<CustomVideoClip>(videoPresenter_, reference, dataFolder_);
    // Only a weak reference is kept, so the clip's life depends on its holders.
    videoClip_ = clip;
    return clip;
}

engine::Task<> VideoPlayer::Play(ClipNames clipName, engine::CancellationToken cancellationToken) {
    // This local keeps the clip alive until the awaited playback ends.
    auto clip = GetClip(clipName);
    co_await clip->Play(cancellationToken);
}

void VideoPlayer::Pause() {
    if (auto* p = videoPresenter_.OnTop().Get()) p->Pause();
}

void VideoPlayer::Resume() {
    if (auto* p = videoPresenter_.OnTop().Get(); p && !p->IsFinished()) p->Play();
}

void VideoPlayer::Stop() {
    if (auto* p = videoPresenter_.OnTop().Get()) p->Close();
}

}  // namespace app
