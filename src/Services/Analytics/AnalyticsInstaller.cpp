/*
 * Binds three clients that write to one shared sink, then the services that the container builds
 * on top of them.
 */
#include "Services/Analytics/AnalyticsInstaller.h"

#include "Services/Analytics/AnalyticsService.h"
#include "Services/Analytics/EventSender.h"
#include "Services/Analytics/FacebookEventSender.h"
#include "Services/Analytics/TenjinEventSender.h"
#include "engine/cloud/AnalyticsClient.h"
#include "engine/cloud/SocialClient.h"

namespace app {

void InstallAnalyticsServices(engine::DiContainer& container, engine::IEventSink& sink, const std::string& attributionKey) {
    container.BindInstance(std::make_shared<engine::AnalyticsClient>(sink));
    container.BindInstance(std::make_shared<engine::SocialClient>(sink));
    // Made here rather than by BindSingle because it needs the key, a plain string passed in by
    // the caller.
    container.BindInstance(std::make_shared<TenjinEventSender>(sink, attributionKey));
    container.BindSingle<AnalyticsService>();
    container.BindSingle<FacebookEventSender>();
    container.BindSingle<EventSender>();
}

}  // namespace app
