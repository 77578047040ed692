#pragma once
#include <any>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/FramePhase.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"

namespace engine {

// The engine's service registry and frame loop. One runtime is current on the main thread at a time (the
// app's, or a test host's); engine modules find their state through it, created on first use and destroyed
// in reverse order of creation when the runtime goes.
class Runtime {
public:
    explicit Runtime(Clock& clock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; throws std::logic_error when there is none.
    static Runtime& Current();
    static bool HasCurrent();

    Time& GetTime() { return time_; }
    const Clock& GetClock() const { return *clock_; }
    MainThreadQueue& Queue() { return queue_; }

    // Runs one frame: reads the clock, advances time, then every phase in order.
    void Step();
    // Runs one frame with an explicit real-time step (headless runs, tests).
    void StepBy(double unscaledSeconds);

    using PhaseId = uint64_t;
    // Adds work to a phase; lower `order` runs first, equal orders in adding order.
    PhaseId AddPhaseCallback(FramePhase phase, int order, std::function<void()> callback);
    void RemovePhaseCallback(PhaseId id);

    // The module service of type T, created with T(Runtime&) on first use.
    template <typename T>
    T& Service() {
        auto key = std::type_index(typeid(T));
        auto it = services_.find(key);
        if (it != services_.end()) return *static_cast<T*>(it->second.get());
        auto owned = std::make_shared<T>(*this);
        T& ref = *owned;
        services_.emplace(key, owned);
        creationOrder_.push_back(owned);
        return ref;
    }
    template <typename T>
    T* FindService() {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // Counts changes to what a frame shows (a transform, a renderer's colour, a camera) so the render system
    // can tell a frame that changed nothing from one that changed and changed back. Cheap enough for every
    // setter; does nothing when no runtime is current.
    static void NoteVisibleChange() {
        if (Runtime* r = CurrentOrNull()) ++r->visibleChanges_;
    }
    uint64_t VisibleChanges() const { return visibleChanges_; }

    // Runs before services are destroyed, in reverse order of adding (used to unwind pending work).
    void AddShutdownHook(std::function<void()> hook) { shutdownHooks_.push_back(std::move(hook)); }
    bool ShuttingDown() const { return shuttingDown_; }

private:
    struct PhaseCallback {
        PhaseId id;
        int order;
        std::function<void()> callback;
    };
    void RunPhase(FramePhase phase);
    static Runtime* CurrentOrNull();

    Clock* clock_;
    Runtime* previous_;
    Time time_;
    MainThreadQueue queue_;
    double lastClock_ = 0.0;
    double fixedAccumulator_ = 0.0;
    PhaseId nextPhaseId_ = 1;
    std::vector<PhaseCallback> phases_[static_cast<int>(FramePhase::Count)];
    std::vector<std::pair<FramePhase, PhaseCallback>> pendingAdds_;
    int runningPhases_ = 0;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<std::shared_ptr<void>> creationOrder_;
    std::vector<std::function<void()>> shutdownHooks_;
    bool shuttingDown_ = false;
    uint64_t visibleChanges_ = 0;
};

}  // namespace engine
