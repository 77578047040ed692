#pragma once
#include "engine/di/Installer.h"

namespace app {

// The project-wide registry: one shared instance of every service and application state, bound in start-up
// order, so the initialise hooks run as: LanguageService, InternetConnectionService, DragAndDropService,
// SoundClipsFactory, FirebaseBootstrap, LoadingViewOpener, InternetConnectionViewOpener, ClipsLoader,
// AppStateMachine, ProjectBootstrap; and the dispose hooks as: InternetConnectionService, SessionInfoService,
// DragAndDropService. The platform ports (preferences, device, localisation, text resources, online core,
// input, cameras) are bound by the caller before it installs this.
class ProjectInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
