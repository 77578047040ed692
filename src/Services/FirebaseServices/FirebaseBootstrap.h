#pragma once
#include "Services/FirebaseServices/FirebaseAuthenticationService.h"
#include "Services/FirebaseServices/FirebaseRemoteConfigsService.h"
#include "Services/FirebaseServices/FirebaseStorageService.h"
#include "Services/FirebaseServices/IInternetConnection.h"
#include "engine/cloud/CrashReporter.h"
#include "engine/cloud/DependencyCheck.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/tasks/Task.h"

namespace app {

// The cloud start-up, in a fixed order: dependency check, anonymous sign-in, remote configuration, the
// storage client, and crash reports for uncaught exceptions. The start-up awaits Setup when the network is
// reachable; Setup runs again, unawaited, each time the network comes back. An error in a step ends Setup
// and skips the later steps. Main thread; lives for the whole run.
class FirebaseBootstrap final : public engine::IInitializable {
public:
    using Inject = engine::Deps<FirebaseAuthenticationService, FirebaseStorageService, IInternetConnection,
                                FirebaseRemoteConfigsService, engine::DependencyCheck, engine::CrashReporter>;
    using Interfaces = engine::Types<engine::IInitializable>;

    FirebaseBootstrap(FirebaseAuthenticationService& authentication, FirebaseStorageService& storage,
                      IInternetConnection& internet, FirebaseRemoteConfigsService& remoteConfigs,
                      engine::DependencyCheck& dependencies, engine::CrashReporter& crashReporter)
        : authentication_(authentication),
          storage_(storage),
          internet_(internet),
          remoteConfigs_(remoteConfigs),
          dependencies_(dependencies),
          crashReporter_(crashReporter) {}

    void Initialize() override;
    engine::Task<> Setup();
    // How many set-ups have started this run.
    int SetupCount() const { return setupCount_; }

private:
    FirebaseAuthenticationService& authentication_;
    FirebaseStorageService& storage_;
    IInternetConnection& internet_;
    FirebaseRemoteConfigsService& remoteConfigs_;
    engine::DependencyCheck& dependencies_;
    engine::CrashReporter& crashReporter_;
    engine::Subscription connected_;
    int setupCount_ = 0;
};

}  // namespace app
