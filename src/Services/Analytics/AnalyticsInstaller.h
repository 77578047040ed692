#pragma once
#include <string>

#include "engine/cloud/IEventSink.h"
#include "engine/di/DiContainer.h"

namespace app {

// Binds the analytics, social and attribution clients over `sink` (the event journal in the app) and the
// services that send through them. `attributionKey` is the setting of that name.
void InstallAnalyticsServices(engine::DiContainer& container, engine::IEventSink& sink, const std::string& attributionKey);

}  // namespace app
