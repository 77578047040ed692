#pragma once
#include "UI/Buttons/UIButton.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Task.h"

namespace app {

// The onboarding's skip button in the top right corner of its camera's view. Each accepted tap raises
// OnSkip and then ignores taps for _blockDuration seconds of scaled time, so one press cuts one slide short.
class SkipButton : public UIButton {
public:
    engine::Camera* camera = nullptr;
    // From the view's top right corner to the button, in world units.
    engine::Vector2 offsetW{1.5f, 0.7f};
    float _blockDuration = 2.0f;

    engine::Event<> OnSkip;

    engine::Task<> BlockButton(float duration);

protected:
    void Start() override;
    engine::Task<> DoClickAction() override;
};

}  // namespace app
