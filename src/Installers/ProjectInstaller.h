#pragma once
#include <string>

#include "engine/di/Installer.h"

namespace app {

// The project-wide registry: one shared instance of every service and application state, bound in start-up
// order, so the initialise hooks run as: LanguageService, InternetConnectionService, DragAndDropService,
// SoundClipsFactory, FirebaseBootstrap, LoadingViewOpener, InternetConnectionViewOpener, ClipsLoader,
// AppStateMachine, ProjectBootstrap; and the dispose hooks as: InternetConnectionService, SessionInfoService,
// DragAndDropService. The platform ports (preferences, device, localisation, text resources, online core,
// input, cameras, event sink) are bound by the caller before it installs this (BindPorts).
class ProjectInstaller final : public engine::Installer {
public:
    // `attributionKey`: the install-attribution setting (never written in source).
    explicit ProjectInstaller(std::string attributionKey = {}) : attributionKey_(std::move(attributionKey)) {}
    void InstallBindings(engine::DiContainer& container) override;

private:
    std::string attributionKey_;
};

}  // namespace app
