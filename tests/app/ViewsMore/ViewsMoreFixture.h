/*
 * Builds the container setup shared by the tests of these views. The constructor first binds the
 * services, then the views, then registers their templates in the catalog that the base fixture
 * provides. Tests play a view through the base fixture's service, look up its controls with the
 * lookup helper here and drive them with taps or direct presses.
 */
#pragma once
#include <memory>

#include "ApplicationStateMachine/AppStateMachine.h"
#include "Services/FirebaseServices/FirebaseRemoteConfigsService.h"
#include "Services/ActivitySelecting/MiniGameLoopActivity.h"
#include "Services/HelpHand/HelpHandService.h"
#include "Services/RateApp/RateAppService.h"
#include "UI/Views/CartoonPause/CartoonPauseViewInject.h"
#include "UI/Views/Continue/ContinueViewInject.h"
#include "UI/Views/EmailSend/EmailSendViewInject.h"
#include "UI/Views/GiveFive/GiveFiveViewInject.h"
#include "UI/Views/Language/LanguageViewInject.h"
#include "UI/Views/RateUs/RateUsViewInject.h"
#include "UI/Views/Settings/SettingViewInject.h"
#include "app/ViewsAll/ViewsFixture.h"
#include "engine/cloud/DependencyCheck.h"
#include "engine/cloud/FileRemoteConfigSource.h"
#include "engine/cloud/RemoteConfig.h"
#include "engine/core/Runtime.h"

namespace app::testing {

// The views fixture with the seven views of this folder bound and their templates registered, and what
// they use: the store page service, the help hand, a state machine without states, the mini-game loop's
// state and the support address.
struct ViewsMoreFixture : ViewsFixture {
    // Passed to the remote config settings below; the settings view test expects it as the
    // recipient of the support mail.
    static constexpr const char* SupportAddress = "help@example.org";

    AppStateMachine states{std::vector<IApplicationState*>{}};
    // Members are built in the order they are declared. The two hand helpers must stay above
    // hands, and remoteConfig and dependencies above remote, because the later ones take the
    // earlier ones in their constructors. The base class supplies host, which therefore exists
    // already.
    HelpHandFactory handFactory;
    HelpHandSequenceBuilder handBuilder;
    HelpHandService hands{handBuilder, handFactory};
    engine::RemoteConfig remoteConfig{std::make_unique<engine::FileRemoteConfigSource>(
                                          "no-remote-config.json", engine::Runtime::Current().Queue()),
                                      host.GetClock()};
    engine::DependencyCheck dependencies;
    FirebaseRemoteConfigsService remote{remoteConfig, dependencies, ClipServicesSettings{"", "", SupportAddress}};

    ViewsMoreFixture() {
        container.BindInstance(states);
        container.BindInstance(hands);
        container.BindInstance(remote);
        container.BindSingle<MiniGameLoopActivity>();
        container.BindSingle<RateAppService>();
        LanguageViewInject::BindLanguageView(container);
        SettingViewInject::BindSettingView(container);
        GiveFiveViewInject::BindGiveFiveView(container);
        CartoonPauseViewInject::BindCartoonPauseView(container);
        ContinueViewInject::BindContinueView(container);
        RateUsViewInject::BindRateUsView(container);
        EmailSendViewInject::BindEmailSendView(container);
        LanguageViewInject::RegisterTemplate(Catalog());
        SettingViewInject::RegisterTemplate(Catalog());
        GiveFiveViewInject::RegisterTemplate(Catalog());
        CartoonPauseViewInject::RegisterTemplate(Catalog());
        ContinueViewInject::RegisterTemplate(Catalog());
        RateUsViewInject::RegisterTemplate(Catalog());
        EmailSendViewInject::RegisterTemplate(Catalog());
    }

    // Looks up a control by its path below the view's transform, such as "Panel/Close", and by the
    // component type the caller names. A wrong path and a wrong component type throw different
    // messages, so a renamed object fails the test with its path instead of through a null
    // pointer.
    template <typename TButton>
    TButton& Find(engine::Component& view, const std::string& path) {
        engine::Transform* t = view.GetTransform().Find(path);
        if (!t) throw std::runtime_error("no object " + path);
        TButton* button = t->GetGameObject().GetComponent<TButton>();
        if (!button) throw std::runtime_error("no such component on " + path);
        return *button;
    }
    // Calls the handler directly, so the position plays no part in choosing which control is hit.
    // The single frame afterwards lets work that the press has started run before the test looks
    // at the result.
    void Press(engine::IPointerDownHandler& handler) {
        engine::PointerEventData data;
        data.position = {960, 540};
        handler.OnPointerDown(data);
        host.RunFrames(1);
    }
};

}  // namespace app::testing
