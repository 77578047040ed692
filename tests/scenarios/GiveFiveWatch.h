/*
 * Collects announced rewards in order, repeats included, so tests can check count and latest game.
 */
#pragma once
#include <vector>

#include "Application/Application.h"
#include "UI/Views/GiveFive/GiveFiveViewPresenter.h"

namespace app::testing {

// Records the rewards the games ask for.
struct GiveFiveWatch {
    std::vector<MiniGameNames> shown;
    engine::Subscription subscription;

    explicit GiveFiveWatch(Application& application) {
        // The callback holds this object's address, so keep the watch in place while subscribed.
        subscription = application.Resolve<GiveFiveViewPresenter>().OnShowing.Subscribe(
            [this](MiniGameNames game) { shown.push_back(game); });
    }
};

}  // namespace app::testing
