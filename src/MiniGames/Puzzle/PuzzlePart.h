#pragma once
#include <string>

#include "MiniGames/Puzzle/Characters.h"
#include "MiniGames/TriggerAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace app {

// One picture piece of one character in a puzzle line. Its animations are named triggers of `animator`
// (both may be absent); the fades act on `picture` and die with the part. A fade cuts short the one before,
// so a part faded out and in again stays shown.
class PuzzlePart : public engine::Component {
public:
    engine::SpriteRenderer* picture = nullptr;
    TriggerAnimator* animator = nullptr;
    std::string animationPlay = "Assembled";
    std::string animationIdle = "Disassembled";
    static constexpr float FadeDuration = 1.0f;

    Characters character = Characters::Undefine;
    Characters Charcater() const { return character; }

    // The part's place in its line's current order.
    int Index = 0;

    void PlayFinalAnimation() { Play(animationPlay); }
    void PlayIdleAnimation() { Play(animationIdle); }
    const std::string& LastAnimation() const { return lastAnimation_; }

    void FadeIn();
    void FadeOut();

    // The line's slot the part stands on (0 .. count-1, left to right); the line keeps it in step with x.
    int Slot() const { return slot_; }
    void SetSlot(int slot) { slot_ = slot; }

private:
    void Play(const std::string& name);

    std::string lastAnimation_;
    int slot_ = 0;
};

}  // namespace app
