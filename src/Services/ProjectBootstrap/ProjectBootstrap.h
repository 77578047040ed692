#pragma once
#include "Platform/IDevice.h"
#include "Platform/IOnlineServicesCore.h"
#include "Services/FirebaseServices/FirebaseBootstrap.h"
#include "Services/InternetConnection/InternetConnectionService.h"
#include "Services/SceneLoad/SceneLoadService.h"
#include "Services/SessionInfo/SessionInfoService.h"
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/tasks/Task.h"

namespace app {

// The one-time set-up of a run: display settings, the technical scene, the session count, the cloud
// start-up (when reachable) and the online-services core. Each step is guarded and the cloud and core steps
// are bounded in time, so the set-up always ends and the app always reaches its next screen; a step that
// fails or runs late is logged and the run goes on without it.
class ProjectBootstrap final : public engine::IInitializable {
public:
    static constexpr const char* Environment = "production";
    static constexpr int TargetFrameRate = 60;
    // Longest wait for the cloud start-up and for the online-services core; they go on in the background.
    static constexpr double StepTimeLimit = 10.0;

    using Inject = engine::Deps<SceneLoadService, FirebaseBootstrap, SessionInfoService, InternetConnectionService,
                                IDevice, IOnlineServicesCore>;
    using Interfaces = engine::Types<engine::IInitializable>;

    ProjectBootstrap(SceneLoadService& sceneLoadService, FirebaseBootstrap& firebaseBootstrap,
                     SessionInfoService& sessionInfoService, InternetConnectionService& internetConnectionService,
                     IDevice& device, IOnlineServicesCore& onlineServices);

    void Initialize() override {}

    // Runs the set-up once; every later call completes at once.
    engine::Task<> Setup();
    engine::Task<> InitializeOnlineServices();
    // True once Setup has run to its end.
    bool IsInitialized() const { return isInitialized_; }

private:
    SceneLoadService& sceneLoadService_;
    FirebaseBootstrap& firebaseBootstrap_;
    SessionInfoService& sessionInfoService_;
    InternetConnectionService& internetConnectionService_;
    IDevice& device_;
    IOnlineServicesCore& onlineServices_;
    bool setuped_ = false;
    bool isInitialized_ = false;
};

}  // namespace app
