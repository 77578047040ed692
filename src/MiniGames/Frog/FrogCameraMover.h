#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app::frog_game {

class Frog;

// On the camera rig: from its first frame it keeps its distance to the frog along x, gliding with each jump
// (same duration and ease) unless disabled; y and z stay.
class FrogCameraMover : public engine::Component {
public:
    using ConstructInject = engine::Deps<Frog>;

    void Construct(Frog& frog) { frog_ = &frog; }

    void Enable() { isDisabled_ = false; }
    void Disable() { isDisabled_ = true; }
    bool IsDisabled() const { return isDisabled_; }
    engine::Vector3 Offset() const { return offset_; }

protected:
    void Start() override;

private:
    void Follow(engine::Vector3 target);

    Frog* frog_ = nullptr;
    engine::Vector3 offset_{};
    bool isDisabled_ = false;
    engine::Subscription jumps_;
};

}  // namespace app::frog_game
