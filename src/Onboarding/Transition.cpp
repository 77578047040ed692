/*
 * Runs both directions of the curtain through one routine: sound, then animation, then a timed
 * wait, and the flag last. Construct has to come before the first play, since Run uses both
 * services without checking them.
 */
#include "Onboarding/Transition.h"

#include "engine/tasks/Delay.h"

namespace app {

void Transition::Construct(ISoundPlayer& audioService, LanguageService& languageService) {
    audioService_ = &audioService;
    languageService_ = &languageService;
}

engine::Task<> Transition::PlayIn() { return Run(inAnimation, inDuration, true); }

engine::Task<> Transition::PlayOut() { return Run(outAnimation, outDuration, false); }

engine::Task<> Transition::Play() {
    co_await PlayIn();
    co_await PlayOut();
}

engine::Task<> Transition::Run(std::string animation, float duration, bool closedAtEnd) {
    // The English voice-over mix is louder, so the curtain is kept down under it.
    float volume = languageService_->CurrentLanguage() == Language::EN ? 0.3f : 0.9f;
    audioService_->Play(SoundName, SoundSource::Default, volume);
    if (graphic && graphic->HasData() && graphic->Data().FindAnimation(animation)) {
        graphic->SetTimeScale(1.0f);
        graphic->SetAnimation(0, animation, false);
    }
    co_await engine::Delay(duration, DestroyToken());
    // Reached only when the wait completes, so a cancelled run leaves the flag as it was.
    isShovingNow_ = closedAtEnd;
}

}  // namespace app
