#pragma once
#include <string>

#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/TriggerAnimator.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

class Location;

// An animal or plant of the side-sorting games. A press while it is not blocked plays the tap sound and
// raises OnMouseDown. Moves are speed-based and keep the object's own depth; they end with
// OperationCanceled when the object goes.
class ObjectForPlacement : public engine::Component, public engine::IPointerDownHandler {
public:
    using ConstructInject = engine::Deps<ISoundPlayer>;

    TriggerAnimator* animator = nullptr;
    std::string wrongAnimation = "Wrong";
    std::string rightAnimation = "Right";
    std::string moveAnimation = "Move";
    std::string emptyAnimation = "ToEmpty";

    void Construct(ISoundPlayer& audioService) { audioService_ = &audioService; }

    bool IsSelected() const { return isSelected_; }
    bool Block() const { return block_; }
    void SetBlock(bool block) { block_ = block; }

    void Show();
    void Clear();
    void StartMoving();
    // Not grabbable again once it starts.
    engine::Task<> PutOnLocation(Location& location, float speed = 9.0f, bool andClearAnimation = false);
    // Grabbable again, still offered, once it arrives.
    engine::Task<> ReturnToSelectingArea(engine::GameObject& anchor, float speed = 6.0f);

    void OnPointerDown(const engine::PointerEventData& data) override;

    engine::Event<ObjectForPlacement&> OnMouseDown;

private:
    void Trigger(const std::string& name) {
        if (animator) animator->SetTrigger(name);
    }
    engine::Task<> MoveFlat(engine::Vector3 target, float speed);

    ISoundPlayer* audioService_ = nullptr;
    bool isSelected_ = false;
    bool block_ = false;
};

}  // namespace app
