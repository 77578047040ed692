#pragma once
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace app {

// One step of the onboarding's progress bar: its picture shows the empty or the filled look.
class OnboardingProgressBarIcon : public engine::Component {
public:
    engine::Image* image = nullptr;
    engine::Sprite emptyIcon;
    engine::Sprite fullyIcon;

    void SetFully();
    void SetEmpty();
    bool IsFully() const { return fully_; }

private:
    bool fully_ = false;
};

}  // namespace app
