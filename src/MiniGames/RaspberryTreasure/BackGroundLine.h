#pragma once
#include <functional>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace app {

class BackgroundLineContent;

// One endless strip of the background: its block and a copy of it one block behind move together by one
// block length at `speed`, then start over, so the strip never ends. During a boost it runs 6 times as fast
// (`isBoost`) or 3.75 times.
class BackGroundLine : public engine::Component {
public:
    // Builds a block under the line; called for the copy at Setup.
    using ContentTemplate = std::function<BackgroundLineContent&(engine::GameObject& line)>;

    engine::Vector3 size{};
    float speed = 1.0f;
    BackgroundLineContent* content = nullptr;
    ContentTemplate contentTemplate;
    bool isBoost = false;

    float Speed() const { return speed; }
    engine::Vector3 Size() const { return size; }
    BackgroundLineContent* ContentCopy() const { return contentCopy_; }
    const engine::Sequence& MoveSequence() const { return moveSequence_; }

    void Setup(engine::Vector3 direction);
    void Move() { moveSequence_.Play(); }
    void Stop() { moveSequence_.Pause(); }
    void ActiveBoost(bool active);
    void DoDay();
    void DoNight();
    void PlayAnimation();

private:
    engine::Tween MoveToDirection(engine::Vector3 direction);

    BackgroundLineContent* contentCopy_ = nullptr;
    engine::Sequence moveSequence_;
};

}  // namespace app
