/*
 * Shows one of the icon's looks and plays its animations. Setup picks the look through
 * currentState_, and Fade and PlaySequence then act on whichever look ActiveLook finds. The
 * skeleton events come back through OnEvent, which plays the sound and the haptics when Init has
 * supplied them.
 */
#include "MiniGames/RaspberryTreasure/ProgressBarIconRunner.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace app {

// A negative state turns into a huge index in the cast, so it finds no look, like one past the
// end.
engine::SkeletonAnimation* ProgressBarIconRunner::ActiveLook() const {
    auto index = static_cast<size_t>(currentState_);
    return index < skeletonLooks.size() ? skeletonLooks[index] : nullptr;
}

// Listens to each look that has data, not just the active one, so a later Setup needs no new
// subscriptions.
void ProgressBarIconRunner::Start() {
    for (auto* look : skeletonLooks) {
        if (!look || !look->HasData()) continue;
        subscriptions_.push_back(look->State().OnEvent.Subscribe(
            [this](engine::TrackEntry&, const engine::AnimationEvent& e) { OnEvent(e); }));
    }
}

void ProgressBarIconRunner::OnEvent(const engine::AnimationEvent& e) {
    if (e.name != CellFillEvent) return;
    if (audioService_) audioService_->Play("RaspberryTreasureCell", SoundSource::MiniGame, 1.0f);
    if (haptics_) haptics_->Play(engine::HapticPreset::Light);
}

void ProgressBarIconRunner::Setup(int state) {
    if (state > 2) return;
    currentState_ = state;
    for (auto* look : skeletonLooks) {
        if (!look) continue;
        look->GetGameObject().SetActive(false);
        if (!look->HasData()) continue;
        // Cleared on hidden looks too, so none comes back in the middle of an old animation.
        look->ClearTracks();
        look->SetToSetupPose();
    }
    auto* look = ActiveLook();
    if (!look) return;
    look->GetGameObject().SetActive(true);
    if (look->HasData()) {
        auto names = look->AnimationNames();
        if (!names.empty()) look->SetAnimation(0, names.back(), true);
    }
}

void ProgressBarIconRunner::Fade(bool enable) {
    auto* look = ActiveLook();
    if (!look) return;
    engine::Ref<engine::SkeletonAnimation> ref(look);
    // Starts from the current alpha, so a fade that begins halfway doesn't jump. The weak
    // reference covers a look destroyed during the tween.
    engine::Tween::To([ref] { return ref ? ref->Alpha() : 0.0f; },
                      [ref](float a) {
                          if (ref) ref->SetAlpha(a);
                      },
                      enable ? 0.0f : 1.0f, 1.0f)
        .SetLink(look->GetGameObject());
}

void ProgressBarIconRunner::PlaySequence(const std::string& firstAnimation, const std::string& secondAnimation,
                                         bool secondAnimationLoop) {
    auto* look = ActiveLook();
    if (!look || !look->HasData()) {
        engine::Log::Error("{}: the icon's skeleton is missing", Name());
        return;
    }
    auto entry = look->SetAnimation(0, firstAnimation, false);
    // Without a second animation the first plays once and nothing follows it.
    if (secondAnimation.empty() || !entry) return;
    engine::Ref<engine::SkeletonAnimation> ref(look);
    // The handler lives with this entry, which goes when the second animation replaces it.
    entry->OnComplete.Add([ref, secondAnimation, secondAnimationLoop](engine::TrackEntry& done) {
        // Goes on only if the finished entry is still the current one; otherwise a newer animation
        // would be cut off.
        if (ref && ref->GetCurrent(0).get() == &done) ref->SetAnimation(0, secondAnimation, secondAnimationLoop);
    });
}

}  // namespace app
