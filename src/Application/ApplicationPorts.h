#pragma once
#include <memory>
#include <string>

#include "Platform/ICameraProvider.h"
#include "Platform/IDevice.h"
#include "Platform/ILocalization.h"
#include "Platform/IOnlineServicesCore.h"
#include "Platform/IPointerInput.h"
#include "Platform/IPreferenceStore.h"
#include "Platform/ITextResources.h"
#include "engine/cloud/IEventSink.h"
#include "engine/di/DiContainer.h"
#include "engine/haptics/IHaptics.h"

namespace app {

// What the app is given by the platform; the registry binds each by instance. Every member must be set.
struct ApplicationPorts {
    std::unique_ptr<IPreferenceStore> preferences;
    std::unique_ptr<IDevice> device;
    std::unique_ptr<ILocalization> localization;
    std::unique_ptr<ITextResources> textResources;
    std::unique_ptr<IOnlineServicesCore> onlineServices;
    std::unique_ptr<IPointerInput> pointer;
    std::unique_ptr<ICameraProvider> cameras;
    // Where analytics, social and attribution events go (the data folder's event journal in the app).
    std::unique_ptr<engine::IEventSink> events;
    // The install-attribution key setting; empty turns the attribution client off.
    std::string attributionKey;
    std::unique_ptr<engine::IHaptics> haptics;
};

// Binds every port by instance, as the project registry expects before it is installed.
inline void BindPorts(engine::DiContainer& c, ApplicationPorts& ports) {
    c.BindInstance(*ports.preferences);
    c.BindInstance(*ports.device);
    c.BindInstance(*ports.localization);
    c.BindInstance(*ports.textResources);
    c.BindInstance(*ports.onlineServices);
    c.BindInstance(*ports.pointer);
    c.BindInstance(*ports.cameras);
    c.BindInstance(*ports.events);
    c.BindInstance(*ports.haptics);
}

}  // namespace app
