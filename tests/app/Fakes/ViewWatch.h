#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Views/ViewService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

// What view fixtures share: a log of the view service's events ("opened", "closed", "+opened <View>",
// "+closed <View>") and the views of a type that are live in a scene (not destroyed, not going).
struct ViewWatch {
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;

    // The service, logged from the first call on.
    ViewService& Watch(ViewService& s) {
        if (subscriptions.empty()) {
            subscriptions.push_back(s.OnViewOpened.Subscribe([this] { events.push_back("opened"); }));
            subscriptions.push_back(s.OnViewClosed.Subscribe([this] { events.push_back("closed"); }));
            subscriptions.push_back(s.OnAdditionalViewOpened.Subscribe(
                [this](ViewNames v) { events.push_back("+opened " + std::string(ToString(v))); }));
            subscriptions.push_back(s.OnAdditionalViewClosed.Subscribe(
                [this](ViewNames v) { events.push_back("+closed " + std::string(ToString(v))); }));
        }
        return s;
    }

    template <typename TView>
    static std::vector<TView*> LiveViews(engine::Scene& scene) {
        std::vector<TView*> out;
        for (TView* v : scene.FindObjectsOfType<TView>(true)) {
            if (!v->GetGameObject().IsDestroying()) out.push_back(v);
        }
        return out;
    }
    // The one live view of that type, or null when there is none or more than one.
    template <typename TView>
    static TView* LiveView(engine::Scene& scene) {
        auto views = LiveViews<TView>(scene);
        return views.size() == 1 ? views.front() : nullptr;
    }
    // Runs frames until the view exists (the request's wait and the template's load); null when it does not.
    template <typename TView>
    static TView* WaitForView(engine::TestHost& host, engine::Scene& scene) {
        EXPECT_TRUE(host.RunUntil([&] { return LiveView<TView>(scene) != nullptr; }, 2.0));
        return LiveView<TView>(scene);
    }
};

}  // namespace app::testing
