#pragma once
#include <string>

#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"

namespace app::fishing {

class FishMoveAnchors;

// A fish swimming back and forth between its scene's anchors: a steady crossing (right to left, flip, back,
// flip, over and over) and, independently, a softer bob between the bottom and top lines, each with its own
// randomised timing and a random size. A press raises OnFishClicked unless the fish is blocked. MoveToHook
// stops it for good and pulls it, turned towards the hook, onto the hook. Create it through the scene
// container (so Construct runs), set its local scale to 1, then call Setup once. Its tweens die with it.
// Its motion needs upDownInterval - upDownRandomize >= 1 (HasValidMotion); a fish set up without it stays
// still and logs why.
class Fish : public engine::Component, public engine::IPointerDownHandler {
public:
    using ConstructInject = engine::Deps<FishMoveAnchors, IRandomGenerator>;

    engine::SpriteRenderer* spriteRenderer = nullptr;
    float moveDuration = 4.0f;
    float moveDurationRandomize = 0.5f;
    int upDownInterval = 3;
    int upDownRandomize = 2;
    float randomScaleMultiplayer = 0.2f;
    float moveToHookDuration = 1.0f;
    float scaleOnHook = 1.0f;
    engine::GameObject* mouth = nullptr;
    engine::Vector3 mouthOffset{};

    void Construct(FishMoveAnchors& fishMoveAnchors, IRandomGenerator& random) {
        moveAnchors_ = &fishMoveAnchors;
        random_ = &random;
    }

    const std::string& FishType() const { return fishType_; }
    void SetFishType(std::string type) { fishType_ = std::move(type); }
    bool Block() const { return block_; }
    void SetBlock(bool block) { block_ = block; }

    void Setup(engine::Sprite fishIcon);
    engine::Sprite Sprite() const;
    engine::Task<> MoveToHook();
    void Reset();
    void LookAtHook();
    void StartMove();
    bool HasValidMotion() const { return upDownInterval - upDownRandomize >= 1; }
    bool IsSwimming() const { return moveXSequence_.IsActive() || moveYSequence_.IsActive(); }

    void OnPointerDown(const engine::PointerEventData& data) override;
    // The press, whoever makes it (the child or the tutorial).
    void Press();

    engine::Event<Fish&> OnFishClicked;

private:
    void RandomizeParameters();
    void SetupMove();
    engine::Tween DoMoveX(float x);
    engine::Tween DoMoveY(float y);
    void Flip();

    FishMoveAnchors* moveAnchors_ = nullptr;
    IRandomGenerator* random_ = nullptr;
    std::string fishType_;
    bool block_ = false;
    engine::Sequence moveYSequence_;
    engine::Sequence moveXSequence_;
};

}  // namespace app::fishing
