/*
 * Moves the catcher after the held pointer, reports the items that touch it and plays its
 * animations. Steering runs per frame in Update, while catches arrive as physics triggers and
 * leave through OnItemCaught; what a catch means is decided by the listeners, which call PlayRight
 * or PlayWrong in return. A one-shot animation falls back to idle when its track completes.
 */
#include "MiniGames/CatchFood/CatcherController.h"

#include <algorithm>

#include "MiniGames/CatchFood/CatchableItem.h"
#include "MiniGames/CatchFood/CatcherVisualController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app::catch_food {

void CatcherController::Start() { PlayIdle(GameMode::Sea); }

void CatcherController::Update() {
    if (!isActive_ || block_) return;
    auto& input = engine::Input::Current();
    if (!input.PointerHeld()) return;
    engine::Camera* cam = camera ? camera : engine::Camera::Main();
    if (!cam) return;
    // The target is limited, not the position, so the catcher slows down towards the edge like
    // towards any other target.
    float target = std::clamp(cam->ScreenToWorld(input.PointerPosition()).x, -clampX, clampX);
    auto& t = GetTransform();
    engine::Vector3 p = t.Position();
    float dt = engine::Runtime::Current().GetTime().deltaTime;
    // Covers a share of the remaining way: with moveSpeed * dt at 0.25 and 4 units to go, it moves
    // 1 unit. The limit of 1 prevents overshooting after a long frame.
    p.x += (target - p.x) * std::clamp(moveSpeed * dt, 0.0f, 1.0f);
    t.SetPosition(p);
}

void CatcherController::OnTriggerEnter2D(engine::Collider2D& other) {
    // block_ is not asked here, so a catcher that cannot be steered still catches.
    if (!isActive_) return;
    if (auto* item = other.GetComponent<CatchableItem>()) OnItemCaught.Raise(*item);
}

void CatcherController::ChangeVisual(GameMode mode) {
    if (visualController) visualController->ChangeBody(mode);
}

void CatcherController::PlayIdle(GameMode mode) {
    currentMode_ = mode;
    currentAnim_ = AnimType::Idle;
    if (skeletonAnimation && skeletonAnimation->HasData())
        skeletonAnimation->SetAnimation(0, mode == GameMode::Sea ? idleAnimSea : idleAnimSpace, true);
}

void CatcherController::PlayRight(GameMode mode) {
    PlayOneShot(mode == GameMode::Sea ? rightAnimSea : rightAnimSpace, AnimType::Right);
}

void CatcherController::PlayWrong(GameMode mode) {
    PlayOneShot(mode == GameMode::Sea ? wrongAnimSea : wrongAnimSpace, AnimType::Wrong);
}

void CatcherController::PlayOneShot(const std::string& anim, AnimType newType) {
    // The order of AnimType is the priority: a lower type never interrupts a higher one, and an
    // equal one starts again.
    if (newType < currentAnim_) return;
    Unhook();
    currentAnim_ = newType;
    if (!skeletonAnimation || !skeletonAnimation->HasData()) return;
    currentTrack_ = skeletonAnimation->SetAnimation(0, anim, false);
    if (currentTrack_)
        completion_ = currentTrack_->OnComplete.Subscribe([this](engine::TrackEntry& e) { OnAnimationComplete(e); });
}

void CatcherController::OnAnimationComplete(engine::TrackEntry& entry) {
    // A completion from a track that has since been replaced must not cut the newer animation
    // short.
    if (&entry != currentTrack_.get()) return;
    Unhook();
    currentAnim_ = AnimType::Idle;
    // currentMode_ comes from the last PlayIdle; the one-shots do not change it.
    PlayIdle(currentMode_);
}

void CatcherController::Unhook() {
    completion_.Reset();
    currentTrack_.reset();
}

}  // namespace app::catch_food
