#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UI/Views/PopUpView.h"
#include "UI/Views/ViewBinder.h"
#include "UI/Views/ViewService.h"
#include "app/Fakes/ViewWatch.h"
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
struct ViewFixture : ::testing::Test, ViewWatch {
    // The project scope outlives the runtime, as in the app: showings still pending at the end unwind into it.
    engine::DiContainer container;
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Test");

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

    ViewService& Service() { return Watch(container.Resolve<ViewService>()); }

    template <typename TView>
    IViewUnit& Unit() {
        return container.Resolve<ViewUnit<TView>>();
    }

    template <typename TView>
    std::vector<TView*> LiveViews() {
        return ViewWatch::LiveViews<TView>(scene);
    }
    template <typename TView>
    TView* LiveView() {
        return ViewWatch::LiveView<TView>(scene);
    }

    template <typename TView>
    TView& WaitForView() {
        return *ViewWatch::WaitForView<TView>(host, scene);
    }
};

}  // namespace app::testing
