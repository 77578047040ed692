#pragma once
#include <string>

#include "MiniGames/Puzzle/Characters.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Component.h"

namespace app {

// One picture piece of one character in a puzzle line, shown by the rig on its own object (looked up once,
// on first use; a part without one just keeps its place in the line). Its animations play once on track
// 0; the fades act on the rig's colour and die with the part. A fade cuts short the one before, so a part
// faded out and in again stays shown.
class PuzzlePart : public engine::Component {
public:
    static constexpr const char* DefaultPlay = "Assembled";
    static constexpr const char* DefaultIdle = "Disassembled";
    std::string animationPlay = DefaultPlay;
    std::string animationIdle = DefaultIdle;
    static constexpr float FadeDuration = 1.0f;

    Characters character = Characters::Undefine;
    Characters Charcater() const { return character; }

    // The part's place in its line's current order.
    int Index = 0;

    void PlayFinalAnimation() { Play(animationPlay); }
    void PlayIdleAnimation() { Play(animationIdle); }

    void FadeIn();
    void FadeOut();

    // The line's slot the part stands on (0 .. count-1, left to right); the line keeps it in step with x.
    int Slot() const { return slot_; }
    void SetSlot(int slot) { slot_ = slot; }

    engine::SkeletonAnimation* Graphic();

private:
    void Play(const std::string& name);

    engine::SkeletonAnimation* skeletonGraphic_ = nullptr;
    bool lookedUp_ = false;
    int slot_ = 0;
};

}  // namespace app
