/*
 * Registers the clip-related services with the container in three groups, which one function runs
 * in turn. The groups only declare bindings, and services that take part in start-up are bound by
 * their interfaces as well as by their own type.
 */
#include "Services/VideoPlaying/ClipServicesInstaller.h"

#include "Services/CartoonPlaying/CartoonSelector.h"
#include "Services/FirebaseServices/FirebaseBootstrap.h"
#include "Services/VideoPlaying/ClipReferencesContainer.h"
#include "Services/VideoPlaying/ClipsLoader.h"
#include "Services/VideoPlaying/MediaPlayerPool.h"
#include "Services/VideoPlaying/VideoPlayer.h"
#include "Services/VideoPlaying/VideoPresenter.h"

namespace app {

void InstallFirebaseServices(engine::DiContainer& container) {
    container.BindSingle<FirebaseStorageService>();
    container.BindSingle<FirebaseAuthenticationService>();
    container.BindSingle<FirebaseRemoteConfigsService>();
    container.BindInterfacesAndSelf<FirebaseBootstrap>();
}

void InstallVideoServices(engine::DiContainer& container) {
    // ClipsLoader lists IInitializable among its interfaces, and this form of binding exposes it;
    // its Initialize connects the storage events to the loader's own.
    container.BindInterfacesAndSelf<ClipsLoader>();
    container.BindSingle<ClipReferencesContainer>();
    container.BindSingle<MediaPlayerPool>();
    container.BindSingle<VideoPresenter>();
    container.BindInterfacesAndSelf<VideoPlayer>();
}

void InstallCartoonServices(engine::DiContainer& container) { container.BindSingle<CartoonSelector>(); }

void InstallClipServices(engine::DiContainer& container) {
    InstallFirebaseServices(container);
    InstallVideoServices(container);
    InstallCartoonServices(container);
}

}  // namespace app
