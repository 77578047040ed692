/*
 * Takes the app through its start-up steps in a fixed order, logging a step that throws and moving
 * on to the next. EndsWithin races the cloud and online-services steps against a timer, so a slow
 * one delays the start but doesn't block it. Cancellation is treated differently: it leaves Setup
 * at once, with isInitialized_ still false.
 */
#include "Services/ProjectBootstrap/ProjectBootstrap.h"

#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/WhenAll.h"

namespace app {
namespace {

// True when `task` ended within `seconds` of real time; a late task runs on unobserved.
engine::Task<bool> EndsWithin(engine::Task<> task, double seconds) {
    // The order of the two entries gives WhenAny's index its meaning: 0 is the task, 1 the timer.
    std::vector<engine::Task<>> racers;
    racers.push_back(std::move(task));
    // Unscaled time keeps the limit in real seconds, even while the game's time scale is slowed or
    // zero.
    racers.push_back(engine::Delay(seconds, engine::TimeKind::Unscaled));
    size_t first = co_await engine::WhenAny(std::move(racers));
    co_return first == 0;
}

}  // namespace

ProjectBootstrap::ProjectBootstrap(SceneLoadService& sceneLoadService, FirebaseBootstrap& firebaseBootstrap,
                                   SessionInfoService& sessionInfoService,
                                   InternetConnectionService& internetConnectionService, IDevice& device,
                                   IOnlineServicesCore& onlineServices)
    : sceneLoadService_(sceneLoadService), firebaseBootstrap_(firebaseBootstrap),
      sessionInfoService_(sessionInfoService), internetConnectionService_(internetConnectionService),
      device_(device), onlineServices_(onlineServices) {}

engine::Task<> ProjectBootstrap::Setup() {
    if (setuped_) co_return;
    // Set before the first await, so a call made while the set-up is still running also returns at
    // once. Such a caller must ask IsInitialized to learn whether the set-up has ended.
    setuped_ = true;

    try {
        device_.SetTargetFrameRate(TargetFrameRate);
        device_.SetSleepTimeout(IDevice::NeverSleep);
        device_.SetMultiTouchEnabled(false);
    } catch (const std::exception& e) {
        engine::Log::Error("Display settings failed: {}", e.what());
    }
    // Not awaited: the steps below go on while the scene loads.
    sceneLoadService_.LoadScene(Scenes::TechnicalScene, engine::LoadSceneMode::Additive).Forget();

    try {
        co_await sessionInfoService_.Setup();
    } catch (const engine::OperationCanceled&) {
        // Caught ahead of the general handler, so that a cancellation ends the set-up instead of
        // being logged as a failed step.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("Session information failed: {}", e.what());
    }

    // Asked once: a device offline at this moment skips the cloud start-up for this set-up, even
    // if it connects a moment later.
    if (internetConnectionService_.HasConnection()) {
        try {
            bool inTime = co_await EndsWithin(firebaseBootstrap_.Setup(), StepTimeLimit);
            if (!inTime)
                engine::Log::Warning("Cloud start-up is still running after {} s; going on without it", StepTimeLimit);
        } catch (const engine::OperationCanceled&) {
            throw;
        } catch (const std::exception& e) {
            engine::Log::Error("Cloud start-up failed: {}", e.what());
        }
    }

    try {
        // Starts after the cloud step has ended or run out of time, so the two limits add up: at
        // worst 10 + 10 = 20 s of waiting.
        co_await InitializeOnlineServices();
    } catch (const engine::OperationCanceled&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("Online services failed: {}", e.what());
    }

    // Reached after failed or late steps too, so true means that the sequence has ended, not that
    // every service is up.
    isInitialized_ = true;
}

// Logs a late start itself but lets exceptions through; Setup catches them.
engine::Task<> ProjectBootstrap::InitializeOnlineServices() {
    bool inTime = co_await EndsWithin(onlineServices_.Initialize(Environment), StepTimeLimit);
    if (!inTime)
        engine::Log::Warning("Online services are still starting after {} s; going on without them", StepTimeLimit);
}

}  // namespace app
