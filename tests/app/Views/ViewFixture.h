#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UI/Views/PopUpView.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewService.h"
#include "UI/Views/ViewsAnchor.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateCatalog.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

template <ViewNames TheView>
struct TestView : PopUpView {
    static constexpr ViewNames ViewName = TheView;
};
using SettingsTestView = TestView<ViewNames::Settings>;
using GateTestView = TestView<ViewNames::ParentalGate>;
using ConnectionTestView = TestView<ViewNames::InternetConnection>;
// Its data names a template nobody registered, so its creation fails.
using BrokenTestView = TestView<ViewNames::RateUs>;

// A project container with real units and factories for a few test views, templates that are a bare
// object with the view, a views anchor in a test scene, and a log of the service's events.
struct ViewFixture : ::testing::Test {
    // The project scope outlives the runtime, as in the app: showings still pending at the end unwind into it.
    engine::DiContainer container;
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Test");
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;

    template <typename TView>
    static void RegisterTemplate(const std::string& key) {
        engine::TemplateCatalog::Current().Register(key, [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& o = s.CreateObject(std::string(ToString(TView::ViewName)) + "View", parent);
            o.AddComponent<TView>();
            return o;
        });
    }

    ViewFixture() {
        RegisterTemplate<SettingsTestView>("Test/Settings");
        RegisterTemplate<GateTestView>("Test/Gate");
        RegisterTemplate<ConnectionTestView>("Test/Connection");
        container.BindSingle<ViewsAnchor>();
        container.BindSingle<ViewService>();
        ViewBinder::Bind<SettingsTestView>(container, std::make_shared<ViewDataOf<SettingsTestView>>("Test/Settings"));
        ViewBinder::Bind<GateTestView>(container, std::make_shared<ViewDataOf<GateTestView>>("Test/Gate"));
        ViewBinder::Bind<ConnectionTestView>(container,
                                             std::make_shared<ViewDataOf<ConnectionTestView>>("Test/Connection"));
        ViewBinder::Bind<BrokenTestView>(container, std::make_shared<ViewDataOf<BrokenTestView>>("Test/Missing"));
        container.Resolve<ViewsAnchor>().SetAnchor(scene.CreateObject("Anchor").GetTransform());
    }

    ViewService& Service() {
        ViewService& s = container.Resolve<ViewService>();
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
    IViewUnit& Unit() {
        return container.Resolve<ViewUnit<TView>>();
    }

    // The live (not destroyed, not going) views of that type in the scene.
    template <typename TView>
    std::vector<TView*> LiveViews() {
        std::vector<TView*> out;
        for (TView* v : scene.FindObjectsOfType<TView>(true)) {
            if (!v->GetGameObject().IsDestroying()) out.push_back(v);
        }
        return out;
    }
    template <typename TView>
    TView* LiveView() {
        auto views = LiveViews<TView>();
        return views.size() == 1 ? views.front() : nullptr;
    }

    // Runs frames until the view exists (the request's wait and the template's load).
    template <typename TView>
    TView& WaitForView() {
        EXPECT_TRUE(host.RunUntil([this] { return LiveView<TView>() != nullptr; }, 2.0));
        return *LiveView<TView>();
    }
};

}  // namespace app::testing
