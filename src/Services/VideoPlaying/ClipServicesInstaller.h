#pragma once
#include "engine/di/DiContainer.h"

namespace app {

// Project bindings of the cloud, clip, video and cartoon-selection services, in the start-up's order: the
// cloud services (FirebaseBootstrap's initialise hook belongs after the sound-clip factory), then the video
// services (ClipsLoader's hook after the openers of the loading and no-connection views), then cartoon
// selection. The project binds beforehand: ICurrentLanguage, IInternetConnection, ClipServicesSettings,
// engine::AnonymousAuth, engine::RemoteConfig, engine::DependencyCheck, engine::CrashReporter and
// ICartoonStateRequest.
void InstallFirebaseServices(engine::DiContainer& container);
void InstallVideoServices(engine::DiContainer& container);
void InstallCartoonServices(engine::DiContainer& container);
// All three, one after another.
void InstallClipServices(engine::DiContainer& container);

}  // namespace app
