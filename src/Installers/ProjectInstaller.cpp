#include "Installers/ProjectInstaller.h"

#include "ApplicationStateMachine/AppStateMachine.h"
#include "ApplicationStateMachine/CartoonState.h"
#include "ApplicationStateMachine/LoadingScreenState.h"
#include "ApplicationStateMachine/MainMenuState.h"
#include "ApplicationStateMachine/MiniGameState.h"
#include "ApplicationStateMachine/MiniGameSwitchState.h"
#include "ApplicationStateMachine/OnboardingState.h"
#include "MiniGames/MiniGameBindings.h"
#include "MiniGames/PickCarrots/PickCarrotsConfig.h"
#include "Services/Audio/AudioService.h"
#include "Services/Audio/AudioInstaller.h"
#include "Services/Audio/SoundClipsFactory.h"
#include "Services/Cartoon/CartoonSelector.h"
#include "Services/Clips/ClipsLoader.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "Services/Firebase/FirebaseBootstrap.h"
#include "Services/InternetConnection/InternetConnectionService.h"
#include "Services/Language/LanguageService.h"
#include "ApplicationStateMachine/MiniGameStates.h"
#include "Services/ActivitySelecting/ActivitySelectingInstaller.h"
#include "Services/Analytics/AnalyticsInstaller.h"
#include "Services/ProjectBootstrap/ProjectBootstrap.h"
#include "Services/SaveLoad/PreferencesSaveLoadService.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "Services/SessionInfo/SessionInfoService.h"
#include "Services/SimultaneousActions/SimultaneousActionsDisabler.h"
#include "UI/Views/InternetConnection/InternetConnectionViewOpener.h"
#include "UI/Views/Loading/LoadingViewOpener.h"
#include "engine/di/DiContainer.h"

namespace app {

void ProjectInstaller::InstallBindings(engine::DiContainer& c) {
    c.BindInterfacesAndSelf<LanguageService>();
    c.BindSingle<SceneLoadService>();
    c.BindSingle<SimultaneousActionsDisabler>();
    c.BindInterfacesAndSelf<InternetConnectionService>();
    c.BindInterfacesAndSelf<SessionInfoService>();
    c.BindInterfacesAndSelf<DragAndDropService>();
    c.BindSingle<CartoonSelector>();
    InstallAudioServices(c);
    c.BindInterfacesAndSelf<FirebaseBootstrap>();
    c.BindInterfacesAndSelf<LoadingViewOpener>();
    c.BindInterfacesAndSelf<InternetConnectionViewOpener>();
    c.BindInterfacesAndSelf<PreferencesSaveLoadService>();
    c.BindSingle<VideoPlayer>();
    c.BindInterfacesAndSelf<ClipsLoader>();
    InstallActivitySelectingServices(c, LoadMiniGameOrderConfig());
    c.BindInterfacesAndSelf<MiniGameStates>();
    InstallAnalyticsServices(c, c.Resolve<engine::IEventSink>(), attributionKey_);
    MiniGameBindings::Install(c);
    c.BindSingle<PickCarrotsConfig>();
    c.BindInterfacesAndSelf<AppStateMachine>();
    c.BindInterfacesAndSelf<LoadingScreenState>();
    c.BindInterfacesAndSelf<OnboardingState>();
    c.BindInterfacesAndSelf<MainMenuState>();
    c.BindInterfacesAndSelf<CartoonState>();
    c.BindInterfacesAndSelf<MiniGameState>();
    c.BindInterfacesAndSelf<MiniGameSwitchState>();
    c.BindInterfacesAndSelf<ProjectBootstrap>();
}

}  // namespace app
