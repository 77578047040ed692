#pragma once
#include "UI/Buttons/UIButton.h"
#include "engine/scene/Ref.h"

namespace app {

class PopUpView;

// Closes the view it sits in (the nearest one above it unless `view` is set) and puts the game time back to
// normal speed.
class CloseViewButton : public UIButton {
public:
    engine::Ref<PopUpView> view;

protected:
    engine::Task<> DoClickAction() override;
};

}  // namespace app
