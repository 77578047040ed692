/*
 * Forwards the reachability query and the connect event of InternetConnectionService, so users of
 * the interface depend on neither its disconnect event nor its start and stop hooks.
 */
#pragma once
#include "Services/FirebaseServices/IInternetConnection.h"
#include "Services/InternetConnection/InternetConnectionService.h"
#include "engine/di/Deps.h"
#include "engine/di/Types.h"

namespace app {

// The cloud and clip services' view of the network watch.
class InternetConnection final : public IInternetConnection {
public:
    using Inject = engine::Deps<InternetConnectionService>;
    using Interfaces = engine::Types<IInternetConnection>;
    explicit InternetConnection(InternetConnectionService& service) : service_(service) {}

    bool HasConnection() const override { return service_.HasConnection(); }
    // The service's own event, not a copy: handlers added here run from its per-frame check.
    engine::Event<>& Connected() override { return service_.OnConnected; }

private:
    InternetConnectionService& service_;
};

}  // namespace app
