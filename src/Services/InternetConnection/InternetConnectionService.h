#pragma once
#include <memory>

#include "Platform/IDevice.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Types.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

// Watches reachability once a frame from the initialise hook to app end and raises an event on each change
// (none for the state found at start). A failing handler is logged and the watch goes on.
class InternetConnectionService final : public engine::IInitializable, public engine::IDisposable {
public:
    using Inject = engine::Deps<IDevice>;
    using Interfaces = engine::Types<engine::IInitializable, engine::IDisposable>;

    explicit InternetConnectionService(IDevice& device) : device_(device) {}

    // Asks the platform at every call.
    bool HasConnection() const { return device_.IsReachable(); }

    void Initialize() override;
    void Dispose() override;

    engine::Event<> OnConnected;
    engine::Event<> OnDisconnected;

private:
    engine::Task<> CheckConnection(engine::CancellationToken token);
    void CheckOnce();
    static void RaiseGuarded(const engine::Event<>& event);

    IDevice& device_;
    std::unique_ptr<engine::CancellationTokenSource> cts_;
    bool previousConnected_ = false;
};

}  // namespace app
