#pragma once
#include <optional>

#include "Services/FirebaseServices/IInternetConnection.h"
#include "engine/cloud/AnonymousAuth.h"
#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"

namespace app {

// Signs the install in anonymously once the network is reachable. A failed sign-in is only logged: it never
// fails the cloud start-up. Main thread; lives for the whole run.
class FirebaseAuthenticationService {
public:
    using Inject = engine::Deps<IInternetConnection, engine::AnonymousAuth>;

    FirebaseAuthenticationService(IInternetConnection& internet, engine::AnonymousAuth& client)
        : internet_(internet), client_(client) {}

    engine::Task<> Setup();
    // The signed-in user; none before a Setup that found the network.
    std::optional<engine::AuthUser> User() const;

private:
    IInternetConnection& internet_;
    engine::AnonymousAuth& client_;
    engine::AnonymousAuth* auth_ = nullptr;
};

}  // namespace app
