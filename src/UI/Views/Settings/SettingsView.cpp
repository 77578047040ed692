/*
 * Scales the panels in at the start and runs the closing in order: lock the controls, shrink the
 * panels, fade the blur, then FinishClose.
 */
#include "UI/Views/Settings/SettingsView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace app {

void SettingsView::Start() {
    for (engine::Transform* panel : panels) {
        panel->SetLocalScale({0, 0, 0});
        engine::ScaleTo(*panel, {1, 1, 0}, PanelScaleDuration)
            .SetEase(engine::Ease::OutBack)
            .SetLink(panel->GetGameObject());
    }
}

void SettingsView::Close() {
    // The flag is never reset, so a second Close cannot restart the tweens or call FinishClose
    // again.
    if (closing_) return;
    closing_ = true;
    if (supportButton) supportButton->BlockInput();
    if (onboardingButton) onboardingButton->BlockInput();
    for (UIButton* button : uiButtons) button->SetBlock(true);
    for (engine::Transform* panel : panels) {
        // Takes 0.5 - 0.2 = 0.3 s, so the panels are gone well before the 0.7 s fade ends.
        engine::ScaleTo(*panel, {0, 0, 0}, PanelScaleDuration - PanelCloseShortening)
            .SetEase(engine::Ease::InBack)
            .SetLink(panel->GetGameObject());
    }
    CloseAnimated().Forget();
}

engine::Task<> SettingsView::CloseAnimated() {
    if (blur) co_await blur->Hide(BlurHideDuration);
    FinishClose();
}

}  // namespace app
