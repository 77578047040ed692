#pragma once
#include <vector>

#include "Application/Application.h"
#include "UI/Views/GiveFive/GiveFiveView.h"
#include "UI/Views/GiveFive/GiveFiveViewPresenter.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"

namespace app::testing {

// Records the rewards the games ask for, and gives the reward the child's tap once it takes one.
struct GiveFiveWatch {
    std::vector<MiniGameNames> shown;
    engine::Subscription subscription;

    explicit GiveFiveWatch(Application& application) {
        subscription = application.Resolve<GiveFiveViewPresenter>().OnShowing.Subscribe(
            [this](MiniGameNames game) { shown.push_back(game); });
    }
    // A tap in the middle of the screen, where the child sees the reward, once the reward takes one; false
    // while none does. The tap reaches the reward only when it is on screen.
    static bool TapWhenReady(engine::InputScript& input) {
        auto* view = engine::SceneManager::Current().FindObjectOfType<GiveFiveView>();
        if (!view || !view->CanClose()) return false;
        input.Tap({960.0f, 540.0f});
        return true;
    }
};

}  // namespace app::testing
