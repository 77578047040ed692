#pragma once
#include <vector>

#include "UI/Buttons/UIButton.h"
#include "UI/Effects/ViewBlur.h"
#include "UI/Views/PopUpView.h"
#include "UI/Views/Settings/ChangeStateButton.h"
#include "UI/Views/Settings/SupportButton.h"
#include "UI/Views/ViewNames.h"

namespace engine {
class Transform;
}

namespace app {

// The parents' panel. Its panels grow in as it opens; closing locks every control on it for good, shrinks
// the panels and fades the backdrop out over 0.7 s, and only then ends the showing.
class SettingsView : public PopUpView {
public:
    static constexpr ViewNames ViewName = ViewNames::Settings;
    static constexpr float PanelScaleDuration = 0.5f;
    // The panels shrink this much faster than they grow.
    static constexpr float PanelCloseShortening = 0.2f;
    static constexpr float BlurHideDuration = 0.7f;

    std::vector<engine::Transform*> panels;  // start at scale 0
    std::vector<UIButton*> uiButtons;
    ViewBlur* blur = nullptr;
    SupportButton* supportButton = nullptr;
    ChangeStateButton* onboardingButton = nullptr;

    void Close() override;
    bool IsClosing() const { return closing_; }

protected:
    void Start() override;

private:
    engine::Task<> CloseAnimated();

    bool closing_ = false;
};

}  // namespace app
