#pragma once
#include <memory>
#include <string>

#include "MiniGames/CatchFood/GameMode.h"
#include "engine/core/Event.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace app::catch_food {

class CatchableItem;
class CatcherVisualController;

// The catcher at the bottom: while active and not blocked it follows the held pointer's x (clamped to
// +-clampX, closing moveSpeed x frame time of the gap each frame); while active it reports every item it
// touches, blocked or not. One-shots play by priority (a right one is not cut by a wrong one, the same
// priority restarts) and return to the current world's idle loop.
class CatcherController : public engine::Component, public engine::ITriggerHandler {
public:
    enum class AnimType { Idle = 0, Wrong = 1, Right = 2 };

    float moveSpeed = 15.0f;
    float clampX = 5.0f;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::string idleAnimSea = "Idle_Sea", rightAnimSea = "Right_Sea", wrongAnimSea = "Wrong_Sea";
    std::string idleAnimSpace = "Idle_Space", rightAnimSpace = "Right_Space", wrongAnimSpace = "Wrong_Space";
    engine::Camera* camera = nullptr;
    CatcherVisualController* visualController = nullptr;

    void Stop() { isActive_ = false; }
    void Resume() { isActive_ = true; }
    void Block(bool block) { block_ = block; }
    bool IsActive() const { return isActive_; }
    bool IsBlocked() const { return block_; }
    void ChangeVisual(GameMode mode);
    void PlayIdle(GameMode mode);
    void PlayRight(GameMode mode);
    void PlayWrong(GameMode mode);
    void PlayOneShot(const std::string& anim, AnimType newType);
    AnimType CurrentAnim() const { return currentAnim_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Event<CatchableItem&> OnItemCaught;

protected:
    void Start() override;
    void Update() override;

private:
    void OnAnimationComplete(engine::TrackEntry& entry);
    void Unhook();

    bool isActive_ = true;
    bool block_ = false;
    GameMode currentMode_ = GameMode::Sea;
    AnimType currentAnim_ = AnimType::Idle;
    std::shared_ptr<engine::TrackEntry> currentTrack_;
    engine::Subscription completion_;
};

}  // namespace app::catch_food
