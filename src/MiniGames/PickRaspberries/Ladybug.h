#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tween/Sequence.h"

namespace app {

// Decoration: walks between two points, rests at each end and turns round. A press while it walks makes it
// hurry (the whole way in half the time) for 3 s, a later press restarts those 3 s; a press while it rests
// or turns does nothing. Whenever a walk restarts the ladybug faces its target at its own size, so a walk
// restarted in the middle of a turn never leaves it squeezed.
class Ladybug : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr double HurryTime = 3.0;

    engine::GameObject* startPoint = nullptr;
    engine::GameObject* endPoint = nullptr;
    float baseMoveDuration = 2.0f;
    float delayAfterMove = 2.0f;
    float rotateDuration = 0.3f;
    engine::SkeletonAnimation* animation = nullptr;
    std::string animationMove = "move";
    std::string animationIdle = "idle";

    // `speed` is the time for the whole way from one end to the other.
    void MoveToNextPoint(float speed);
    void ResetSpeed();
    void ChangeAnimation(const std::string& animationName);

    void OnPointerDown(const engine::PointerEventData& data) override;

    bool IsTurning() const { return isTurning_; }
    bool MovingToEndPoint() const { return movingToEndPoint_; }
    const std::string& CurrentAnimation() const { return currentAnimation_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSequenceComplete();
    float FacingScaleX() const;
    engine::Task<> ResetSpeedLater(engine::CancellationToken token);

    bool movingToEndPoint_ = true;
    bool isTurning_ = false;
    float baseScaleX_ = 1.0f;
    engine::Sequence currentSequence_;
    std::string currentAnimation_;
    std::unique_ptr<engine::CancellationTokenSource> resetSpeed_;
};

}  // namespace app
