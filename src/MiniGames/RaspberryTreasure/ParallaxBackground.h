#pragma once
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace app {

class BackGroundLine;
class BackgroundElement;

// The runner's scrolling landscape: its lines run from Setup on, stop and go on together, speed up during a
// boost and turn to night for stage 1 (any other stage is day).
class ParallaxBackground : public engine::Component {
public:
    std::vector<BackGroundLine*> lines;
    engine::Vector3 direction{-1.0f, 0.0f, 0.0f};
    BackgroundElement* skyElement = nullptr;

    void Setup();
    void Move();
    void Stop();
    void PlayAnimations();
    void ChangeDay(int stage);
    void BoostSpeed(bool active);
    bool IsNight() const { return night_; }

private:
    bool night_ = false;
};

}  // namespace app
