/*
 * Sends each button a synthetic press and release through the event system, in list order,
 * optionally spread over frames.
 */
#include "Debugging/SimultaneousButtonsClickTest.h"

#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/tasks/Delay.h"

namespace app {

engine::Task<> SimultaneousButtonsClickTest::Test() {
    engine::CancellationToken token = DestroyToken();
    // Copied, so the list may change while the taps are spread over frames.
    std::vector<engine::Ref<UIButton>> targets = buttons;
    // Read once, so changing frameDelay during a run does not alter its spacing.
    int delay = frameDelay;
    for (size_t i = 0; i < targets.size(); ++i) {
        // Waits only between entries: three buttons with a delay of 5 are tapped at frames 0, 5
        // and 10. A destroyed button still uses up its wait.
        if (i > 0 && delay > 0) co_await engine::DelayFrames(delay, token);
        UIButton* button = targets[i].Get();
        if (!button) continue;
        engine::PointerEventData data;
        data.pressTarget = engine::Ref<engine::GameObject>(&button->GetGameObject());
        engine::EventSystem::SendPointerDown(button->GetGameObject(), data);
        engine::EventSystem::SendPointerUp(button->GetGameObject(), data);
    }
}

}  // namespace app
