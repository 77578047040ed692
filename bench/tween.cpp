// Tween costs: advancing 5,000 running tweens by one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {

// Target: under 0.5 ms a frame for 5,000 tweens. A realistic mix on 1,250 objects: world moves, local
// scales, eased rotations and getter/setter floats, each with a target to check; some loop, some yoyo.
void BM_Advance5000Tweens(benchmark::State& state) {
    engine::TestHost host;
    engine::Log::SetStderrEnabled(false);
    auto& scene = engine::SceneManager::Current().CreateScene("Bench");
    std::vector<float> volumes(1250, 0.0f);
    for (int i = 0; i < 1250; ++i) {
        auto& o = scene.CreateObject("o");
        auto& t = o.GetTransform();
        engine::MoveTo(t, {10.0f, static_cast<float>(i), 0.0f}, 1000.0f).SetLoops(-1, engine::LoopType::Yoyo);
        engine::ScaleTo(t, 2.0f, 1000.0f).SetEase(engine::Ease::OutBack);
        engine::LocalRotateTo(t, 90.0f, 1000.0f).SetEase(engine::Ease::InOutSine).SetLoops(-1);
        float* v = &volumes[static_cast<size_t>(i)];
        engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1000.0f).SetLink(o);
    }
    host.RunFrames(1);  // start values read
    for (auto _ : state) {
        host.RunFrames(1);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 5000);
}
BENCHMARK(BM_Advance5000Tweens)->Unit(benchmark::kMicrosecond);

// The same load held in 1,250 sequences of four tweens each.
void BM_Advance1250SequencesOf4(benchmark::State& state) {
    engine::TestHost host;
    engine::Log::SetStderrEnabled(false);
    auto& scene = engine::SceneManager::Current().CreateScene("Bench");
    for (int i = 0; i < 1250; ++i) {
        auto& t = scene.CreateObject("o").GetTransform();
        auto seq = engine::Sequence::Create();
        seq.Append(engine::MoveXTo(t, 5.0f, 500.0f))
            .Join(engine::ScaleTo(t, 2.0f, 500.0f))
            .Append(engine::MoveYTo(t, 5.0f, 500.0f))
            .Join(engine::LocalRotateTo(t, 45.0f, 500.0f));
        seq.SetLoops(-1, engine::LoopType::Yoyo);
    }
    host.RunFrames(1);
    for (auto _ : state) {
        host.RunFrames(1);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 5000);
}
BENCHMARK(BM_Advance1250SequencesOf4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
