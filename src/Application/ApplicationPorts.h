#pragma once
#include <memory>

#include "Platform/ICameraProvider.h"
#include "Platform/IDevice.h"
#include "Platform/ILocalization.h"
#include "Platform/IOnlineServicesCore.h"
#include "Platform/IPointerInput.h"
#include "Platform/IPreferenceStore.h"
#include "Platform/ITextResources.h"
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
    std::unique_ptr<engine::IHaptics> haptics;
};

}  // namespace app
