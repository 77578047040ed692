/*
 * Places the button at a fixed distance from the corner of the camera's view, and turns a tap into
 * OnSkip plus a timed block.
 */
#include "Onboarding/SkipButton.h"

#include "engine/core/Rect.h"
#include "engine/tasks/Delay.h"

namespace app {

void SkipButton::Start() {
    if (!camera) return;
    engine::Rect view = camera->ViewRect();
    engine::Vector3 corner{view.Max().x, view.Max().y, 0.0f};
    engine::Vector3 position = GetTransform().Position();
    // A view corner at (9.6, 5.4) with the default offset puts the button at (8.1, 4.7); its own z
    // is kept.
    GetTransform().SetPosition({corner.x - offsetW.x, corner.y - offsetW.y, position.z});
}

engine::Task<> SkipButton::DoClickAction() {
    // Not awaited, so OnSkip is raised without waiting for the block to run out.
    BlockButton(_blockDuration).Forget();
    OnSkip.Raise();
    co_return;
}

engine::Task<> SkipButton::BlockButton(float duration) {
    SetBlock(true);
    co_await engine::Delay(duration, DestroyToken());
    SetBlock(false);
}

}  // namespace app
