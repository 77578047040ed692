/*
 * Fills the project container with the shared services, the views, the game and cartoon bindings
 * and the application states, in one pass from top to bottom. The sequence matters because the
 * initialise and dispose hooks follow binding order. The install helpers bind into the same
 * container at the point where they are called, so moving a helper call moves its bindings in that
 * order as well. Most lines only register a type, but the analytics step also resolves a service
 * during the pass, so that service must be bound by then.
 */
#include "Installers/ProjectInstaller.h"

#include "ApplicationStateMachine/AppStateMachine.h"
#include "ApplicationStateMachine/CartoonState.h"
#include "ApplicationStateMachine/LoadingScreenState.h"
#include "ApplicationStateMachine/MainMenuState.h"
#include "ApplicationStateMachine/MiniGameState.h"
#include "ApplicationStateMachine/MiniGameSwitchState.h"
#include "Cartoons/CartoonsInstaller.h"
#include "ApplicationStateMachine/OnboardingState.h"
#include "MiniGames/MiniGameBindings.h"
#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/AudioInstaller.h"
#include "Services/Audio/SoundClipsFactory.h"
#include "ApplicationStateMachine/CartoonStateRequest.h"
#include "Services/VideoPlaying/ClipServicesInstaller.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "Services/InternetConnection/InternetConnection.h"
#include "Services/InternetConnection/InternetConnectionService.h"
#include "Services/Language/LanguageService.h"
#include "ApplicationStateMachine/MiniGameStates.h"
#include "Services/ActivitySelecting/ActivitySelectingInstaller.h"
#include "Services/Analytics/AnalyticsInstaller.h"
#include "Services/HelpHand/HelpHandInstaller.h"
#include "Services/ProjectBootstrap/ProjectBootstrap.h"
#include "Services/SaveLoad/PreferencesSaveLoadService.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "Services/RateApp/RateAppService.h"
#include "Services/SessionInfo/SessionInfoService.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "UI/Views/CartoonPause/CartoonPauseViewInject.h"
#include "UI/Views/Continue/ContinueViewInject.h"
#include "UI/Views/EmailSend/EmailSendViewInject.h"
#include "UI/Views/GiveFive/GiveFiveViewInject.h"
#include "UI/Views/InternetConnection/InternetConnectionViewInject.h"
#include "UI/Views/Language/LanguageViewInject.h"
#include "UI/Views/Loading/ClipsLoaderDownloads.h"
#include "UI/Views/Loading/LoadingViewInject.h"
#include "UI/Views/ParentalGate/ParentalGateInject.h"
#include "UI/Views/RateUs/RateUsViewInject.h"
#include "UI/Views/SelectActivity/SelectActivityViewInject.h"
#include "UI/Views/Settings/SettingViewInject.h"
#include "UI/Views/ViewService.h"
#include "UI/Views/ViewsAnchor.h"
#include "engine/di/DiContainer.h"

namespace app {

void ProjectInstaller::InstallBindings(engine::DiContainer& c) {
    // Bound first, so the language service's initialise hook runs before those of the services
    // below.
    c.BindInterfacesAndSelf<LanguageService>();
    c.BindSingle<SceneLoadService>();
    c.BindSingle<SimultaneousActionsDisabler>();
    c.BindSingle<PickCarrotsConfig>();
    // This line stands above the session and drag-and-drop services, and the dispose hooks run in
    // that same order. Swapping it with the drag-and-drop line would swap the two services in both
    // the initialise and the dispose order.
    c.BindInterfacesAndSelf<InternetConnectionService>();
    c.BindInterfacesAndSelf<SessionInfoService>();
    c.BindInterfacesAndSelf<RateAppService>();
    c.BindInterfacesAndSelf<DragAndDropService>();
    c.BindInterfacesAndSelf<CartoonStateRequest>();
    InstallCartoonServices(c);
    InstallAudioServices(c);
    c.BindInterfacesAndSelf<InternetConnection>();
    InstallFirebaseServices(c);
    c.BindSingle<ViewService>();
    c.BindSingle<ViewsAnchor>();
    c.BindInterfacesAndSelf<ClipsLoaderDownloads>();
    SelectActivityViewInject::BindSelectActivityView(c);
    LoadingViewInject::BindLoadingView(c);
    LanguageViewInject::BindLanguageView(c);
    SettingViewInject::BindSettingView(c);
    InternetConnectionViewInject::BindInternetConnectionView(c);
    GiveFiveViewInject::BindGiveFiveView(c);
    CartoonPauseViewInject::BindCartoonPauseView(c);
    ParentalGateInject::BindParentalGate(c);
    ContinueViewInject::BindContinueView(c);
    RateUsViewInject::BindRateUsView(c);
    EmailSendViewInject::BindEmailSendView(c);
    c.BindInterfacesAndSelf<PreferencesSaveLoadService>();
    InstallVideoServices(c);
    // The order config is loaded here, while bindings are still being made, and passed in as an
    // argument. If loading throws, none of the bindings below are made.
    InstallActivitySelectingServices(c, LoadMiniGameOrderConfig());
    c.BindInterfacesAndSelf<MiniGameStates>();
    // Separate from the view's binding above: this one takes its place after the activity
    // selecting services and MiniGameStates.
    SelectActivityViewInject::BindActivityStarter(c);
    InstallHelpHandServices(c);
    // Resolve needs an IEventSink at this very moment, unlike a plain binding, so whatever binds
    // the sink has to run before this line.
    InstallAnalyticsServices(c, c.Resolve<engine::IEventSink>(), attributionKey_);
    MiniGameBindings::Install(c);
    InstallCartoons(c);
    // The machine is followed by its states. A new state fits between this line and
    // ProjectBootstrap, which keeps the bootstrap at the end.
    c.BindInterfacesAndSelf<AppStateMachine>();
    c.BindInterfacesAndSelf<LoadingScreenState>();
    c.BindInterfacesAndSelf<OnboardingState>();
    c.BindInterfacesAndSelf<MainMenuState>();
    c.BindInterfacesAndSelf<CartoonState>();
    c.BindInterfacesAndSelf<MiniGameState>();
    c.BindInterfacesAndSelf<MiniGameSwitchState>();
    // Kept last so that its initialise hook runs after the others, including the state machine's;
    // a service with such a hook bound below this line would not be initialised yet when the
    // bootstrap starts.
    c.BindInterfacesAndSelf<ProjectBootstrap>();
}

}  // namespace app
