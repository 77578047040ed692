// Frame-loop core costs: resuming many waits on one frame, and creating/destroying object trees.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Delay.h"
#include "engine/testing/TestHost.h"

namespace {

engine::Task<> WaitOneFrame(int* resumed) {
    co_await engine::NextFrame();
    ++*resumed;
}

// Target: at most 200 ns per resumed task.
void BM_Resume10000TasksOnOneFrame(benchmark::State& state) {
    engine::TestHost host;
    engine::Log::SetStderrEnabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        int resumed = 0;
        std::vector<engine::Task<>> tasks;
        tasks.reserve(10000);
        for (int i = 0; i < 10000; ++i) tasks.push_back(WaitOneFrame(&resumed));
        state.ResumeTiming();
        host.RunFrames(1);
        benchmark::DoNotOptimize(resumed);
        state.PauseTiming();
        tasks.clear();
        state.ResumeTiming();
    }
    // Reported as items per second; 10,000 items a frame, so ns per task = 1e9 / rate.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 10000);
}
BENCHMARK(BM_Resume10000TasksOnOneFrame)->Unit(benchmark::kMicrosecond);

class Dummy : public engine::Component {};
class Other : public engine::Component {
protected:
    void Update() override { benchmark::DoNotOptimize(this); }
};

// Target: under 10 ms for 10,000 objects with two components each.
void BM_CreateAndDestroy10000Objects(benchmark::State& state) {
    engine::TestHost host;
    auto& scene = engine::SceneManager::Current().CreateScene("Bench");
    for (auto _ : state) {
        std::vector<engine::GameObject*> made;
        made.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            auto& o = scene.CreateObject("o");
            o.AddComponent<Dummy>();
            o.AddComponent<Other>();
            made.push_back(&o);
        }
        for (auto* o : made) o->Destroy();
        host.RunFrames(1);
    }
}
BENCHMARK(BM_CreateAndDestroy10000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
