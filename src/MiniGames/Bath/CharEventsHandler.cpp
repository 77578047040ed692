/*
 * Listens to the events of the skeleton on its own object and answers three of them with sounds,
 * two also with a light tap. Start subscribes, HandleEvent picks the reaction by exact,
 * case-sensitive name, and the subscription is dropped when the component is destroyed.
 */
#include "MiniGames/Bath/CharEventsHandler.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"

namespace app::bath {

void CharEventsHandler::Start() {
    auto* skeleton = GetGameObject().GetComponent<engine::SkeletonAnimation>();
    // Without a skeleton or its data there is no subscription, and the handler reacts only when
    // its public methods are called directly.
    if (!skeleton || !skeleton->HasData()) return;
    events_ = skeleton->State().OnEvent.Subscribe(
        [this](engine::TrackEntry&, const engine::AnimationEvent& e) { HandleEvent(e.name); });
}

void CharEventsHandler::HandleEvent(const std::string& name) {
    if (name == "Shine") {
        Shine();
    } else if (name == "Hey") {
        Hey();
    } else if (name == "Woohoo") {
        Woohoo();
    }
}

void CharEventsHandler::PlaySound(AudioName sound) {
    if (_audioService) _audioService->Play(sound, SoundSource::MiniGame).Forget();
}

void CharEventsHandler::Shine() {
    if (_shineActivated) return;
    // Nothing sets this back to false, and direct calls to Shine count too.
    _shineActivated = true;
    PlaySound(AudioName::BathShine);
    if (haptics_) haptics_->Play(engine::HapticPreset::Light);
}

void CharEventsHandler::Hey() {
    switch (characterType) {
        case BathCharacterType::Beaver: PlaySound(AudioName::BathBeaverHey); break;
        case BathCharacterType::Squirrel: PlaySound(AudioName::BathSquirrelHey); break;
        case BathCharacterType::Raccoon: PlaySound(AudioName::BathRacoonHey); break;
        // Covers Pomsy and any type without a case of its own.
        default: PlaySound(AudioName::BathPomsyHey); break;
    }
}

void CharEventsHandler::Woohoo() {
    PlaySound(AudioName::BathWohoo);
    if (haptics_) haptics_->Play(engine::HapticPreset::Light);
}

}  // namespace app::bath
