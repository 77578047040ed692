#pragma once
#include <vector>

#include "UI/Buttons/UIButton.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace app {

// Checks the one-action guard by hand: Test taps each of `buttons` in list order (a press and a release in
// place), waiting `frameDelay` frames before the next one when it is above zero. With no delay every tap
// lands on one frame and only the first button may act.
class SimultaneousButtonsClickTest : public engine::Component {
public:
    std::vector<engine::Ref<UIButton>> buttons;
    int frameDelay = 0;

    engine::Task<> Test();
};

}  // namespace app
