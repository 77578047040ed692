#pragma once
#include <vector>

#include "Application/Application.h"
#include "UI/Views/GiveFive/GiveFiveView.h"
#include "UI/Views/GiveFive/GiveFiveViewPresenter.h"
#include "engine/scene/SceneManager.h"

namespace app::testing {

// Records the rewards the games ask for, and gives the reward the child's tap once it takes one.
struct GiveFiveWatch {
    std::vector<MiniGameNames> shown;
    engine::Subscription subscription;

    explicit GiveFiveWatch(Application& application) {
        subscription = application.Resolve<GiveFiveViewPresenter>().OnShowing.Subscribe(
            [this](MiniGameNames game) { shown.push_back(game); });
    }
    // The tap on the reward's backdrop; false while no reward takes one.
    static bool TapWhenReady() {
        auto* view = engine::SceneManager::Current().FindObjectOfType<GiveFiveView>();
        if (!view || !view->CanClose()) return false;
        view->PlayFadeAnimation();
        return true;
    }
};

}  // namespace app::testing
