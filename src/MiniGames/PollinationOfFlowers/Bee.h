#pragma once
#include <memory>
#include <string>

#include "Services/Audio/AudioService.h"
#include "engine/anim/Animator.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"

namespace app {

class Flower;
class Glade;

// The bee. A pollination run takes one flower at a time: it turns, flies above the flower, pollinates and
// is free again after a short pause, while the flower goes on opening; a run asked for while busy, or for a
// flower already taken, is dropped. A flight to a flower stops a flight to a glade where it stands, and a
// new glade flight replaces the one before. Its sprite faces right with a positive x scale. Every wait ends
// with the bee.
class Bee : public engine::Component {
public:
    using ConstructInject = engine::Deps<AudioService>;

    engine::Vector3 offsetAboveFlower{0.0f, 0.9f, 0.0f};
    float speed = 4.0f;
    float flipDuration = 0.3f;
    engine::Animator* animator = nullptr;
    std::string pollinateAnimation = "Pollinate";
    std::string idleAnimation = "Idle";
    float delayBeforeFlowerOpen = 0.2f;
    engine::GameObject* startAnchor = nullptr;

    void Construct(AudioService& audioService) { audioService_ = &audioService; }

    bool IsPollinatingNow() const { return isPollinatingNow_; }
    bool IsFlyingToGlade() const { return gladeFlight_.IsActive(); }

    engine::Task<> FlipTo(engine::Vector3 target);
    engine::Task<> MoveTo(Flower& flower);
    engine::Task<> MoveTo(Glade& glade, float duration = 1.0f);
    engine::Task<> MoveToStart();
    engine::Task<> PollinateFlower(Flower& flower);
    void PlayMoveSound();

protected:
    void OnDestroy() override;

private:
    void Trigger(const std::string& name) {
        if (animator && animator->HasController()) animator->SetTrigger(name);
    }
    void StopGladeFlight();

    AudioService* audioService_ = nullptr;
    bool isPollinatingNow_ = false;
    // Shared with the flight that awaits it, so replacing it never frees a source still listened to.
    std::shared_ptr<engine::CancellationTokenSource> moveToGladeCancellation_;
    engine::Tween gladeFlight_;
    engine::Tween flip_;
};

}  // namespace app
