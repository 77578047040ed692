#pragma once
#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"

namespace app::catch_food {

// Items that touch it are drawn behind the scenery from then on.
class DeadZone : public engine::Component, public engine::ITriggerHandler {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace app::catch_food
