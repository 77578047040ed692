#pragma once
#include <functional>

#include "UI/Buttons/UIButton.h"

namespace app {

// A button of the developer screens that runs `action` on a click, so a labelled control can trigger one
// method of a developer aid. The action returns the aid's task; the button does not await it (a failure of
// it is logged).
class DeveloperActionButton : public UIButton {
public:
    std::function<engine::Task<>()> action;

protected:
    engine::Task<> DoClickAction() override;
};

}  // namespace app
