#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace app {

// Raises OnInvisible once each time its object's renderer drops out of every camera's view; the renderer
// must be visible again before the next one.
class OnBecameInvisibleCallback : public engine::Component {
public:
    bool isCalled = false;
    engine::Event<> OnInvisible;

protected:
    void Awake() override;

private:
    engine::Subscription visible_;
    engine::Subscription invisible_;
};

}  // namespace app
