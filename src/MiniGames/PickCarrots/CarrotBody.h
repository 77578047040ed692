#pragma once
#include "engine/scene/Component.h"

namespace app {

// The carrot's fall into the bucket: still until simulated, then it drops under gravity until its pivot
// reaches the bucket's floor, and rests there.
class CarrotBody : public engine::Component {
public:
    static constexpr float Gravity = 9.81f;

    // World y where the carrot comes to rest.
    float floorY = 0.0f;

    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    bool Resting() const { return resting_; }

protected:
    void Update() override;

private:
    bool simulated_ = false;
    bool resting_ = false;
    float velocity_ = 0.0f;
};

}  // namespace app
