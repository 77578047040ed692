#pragma once
#include "engine/scene/Component.h"

namespace app::catch_food {

// Falls straight down at `speed` units per second once activated, and goes when it is below BottomY.
// Stop holds it where it is (a caught gift waits for the bar on the catcher).
class FallingItem : public engine::Component {
public:
    static constexpr float BottomY = -6.0f;

    float speed = 3.0f;

    void Activate() { isActive_ = true; }
    void Stop() { isActive_ = false; }
    void Boost() { speed *= 2.0f; }
    bool IsActive() const { return isActive_; }

protected:
    void Update() override;

private:
    bool isActive_ = false;
};

}  // namespace app::catch_food
