/*
 * Plays a help-hand click over a target, with an optional sound, and uses a shared flag to keep
 * hints from overlapping.
 */
#include "MiniGames/Bath/ToolHint.h"

#include "engine/scene/Transform.h"
#include "engine/tasks/Delay.h"

namespace app::bath {

void ToolHint::Show(IHelpHand* hand, AudioService* audio, engine::GameObject* target, engine::Vector3 offset,
                    bool hmm, engine::CancellationToken owner) {
    // A request made while a hint is showing is dropped whole, sound included.
    if (!target || !hand || *showing_) return;
    *showing_ = true;
    // The position is read once; the hand doesn't follow a target that moves later.
    HelpHandSequence sequence(target->GetTransform().Position() + offset);
    sequence.OnLayer("MiniGame").Wait(1.0f).Show(0.4f).Click().Wait(0.7f).Hide();
    hand->PlaySequence(std::move(sequence), owner).Forget();
    // The showing mark clears right after the click, 1.4 s in.
    ClearAfter(showing_, 1.4, owner).Forget();
    if (hmm && audio) audio->Play(AudioName::BathHmm, SoundSource::MainMenu).Forget();
}

// Takes the flag as a shared pointer by value, which keeps it alive through the delay.
engine::Task<> ToolHint::ClearAfter(std::shared_ptr<bool> showing, double seconds, engine::CancellationToken owner) {
    co_await engine::Delay(seconds, owner);
    *showing = false;
}

}  // namespace app::bath
