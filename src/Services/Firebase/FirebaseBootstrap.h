#pragma once
#include "Services/InternetConnection/InternetConnectionService.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/tasks/Task.h"

namespace app {

// The cloud start-up. The start-up awaits Setup when the network is reachable; Setup runs again, unawaited,
// each time the network comes back. Until the cloud clients are wired in, Setup only records the run.
class FirebaseBootstrap final : public engine::IInitializable {
public:
    using Inject = engine::Deps<InternetConnectionService>;
    using Interfaces = engine::Types<engine::IInitializable>;

    explicit FirebaseBootstrap(InternetConnectionService& internet) : internet_(internet) {}

    void Initialize() override;
    engine::Task<> Setup();
    bool IsAvailable() const { return available_; }
    int SetupCount() const { return setupCount_; }

private:
    InternetConnectionService& internet_;
    engine::Subscription connected_;
    bool available_ = false;
    int setupCount_ = 0;
};

}  // namespace app
