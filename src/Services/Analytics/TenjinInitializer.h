#pragma once
#include "Services/Analytics/TenjinEventSender.h"
#include "engine/core/Event.h"
#include "Platform/IDevice.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"

namespace app {

// Connects the attribution client when its object wakes and again at every return from the background.
class TenjinInitializer final : public engine::Component {
public:
    using ConstructInject = engine::Deps<TenjinEventSender, IDevice>;
    void Construct(TenjinEventSender& sender, IDevice& device);

protected:
    void Awake() override;
    void OnDestroy() override { pauseSubscription_.Reset(); }

private:
    TenjinEventSender* sender_ = nullptr;
    IDevice* device_ = nullptr;
    engine::Subscription pauseSubscription_;
};

}  // namespace app
