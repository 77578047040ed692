/*
 * On a click, closes the target view, then resets the global time scale.
 */
#include "UI/Buttons/CloseViewButton.h"

#include "UI/Views/PopUpView.h"
#include "engine/core/Runtime.h"
#include "engine/scene/GameObject.h"

namespace app {

engine::Task<> CloseViewButton::DoClickAction() {
    PopUpView* target = view ? view.Get() : GetGameObject().GetComponentInParent<PopUpView>();
    if (target) target->Close();
    // Done even when no view was found.
    engine::Runtime::Current().GetTime().timeScale = 1.0f;
    co_return;
}

}  // namespace app
