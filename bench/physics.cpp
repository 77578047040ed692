// The trigger pass: 500 colliders (boxes and circles) spread over a play field, each fixed step.
// Target: under 0.5 ms a pass, with every collider moving each step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

namespace {

// Times SimulateTriggers() over 500 colliders, once with every collider moved before each pass and
// once with all left in place. Each benchmark builds its own Field, which fills a scene with
// alternating boxes and circles and puts event-counting handlers on every tenth object. Moves run
// while timing is paused, so only the pass is measured. Both report the touching pairs left after
// the last pass.
class CountTriggers : public engine::Component, public engine::ITriggerHandler {
public:
    int events = 0;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++events; }
    void OnTriggerExit2D(engine::Collider2D&) override { ++events; }
};

struct Field {
    engine::TestHost host;
    // movers[i] and home[i] belong to the same object; Move relies on both being filled together,
    // in creation order.
    std::vector<engine::Transform*> movers;
    std::vector<engine::Vector2> home;

    explicit Field(int count) {
        engine::Log::SetStderrEnabled(false);
        auto& scene = engine::SceneManager::Current().CreateScene("Bench");
        // The fixed seed gives both benchmarks the same starting layout.
        std::mt19937 rng(7);
        // About the visible area of a 1920x1080 screen at 100 px a unit.
        std::uniform_real_distribution<float> x(-9.6f, 9.6f), y(-5.4f, 5.4f);
        for (int i = 0; i < count; ++i) {
            auto& o = scene.CreateObject("c");
            engine::Vector2 p{x(rng), y(rng)};
            o.GetTransform().SetPosition({p.x, p.y, 0.0f});
            if (i % 2 == 0) {
                o.AddComponent<engine::BoxCollider2D>(engine::Vector2{0.6f, 0.4f});
            } else {
                o.AddComponent<engine::CircleCollider2D>(0.25f);
            }
            // Indexes 0, 10, 20 and so on are even, so all 50 handlers sit on boxes.
            if (i % 10 == 0) o.AddComponent<CountTriggers>();
            movers.push_back(&o.GetTransform());
            home.push_back(p);
        }
    }
    void Move(int step) {
        float t = static_cast<float>(step) * 0.02f;
        for (size_t i = 0; i < movers.size(); ++i) {
            float phase = static_cast<float>(i);
            // Worked out from home, not from the last position, so nothing drifts: x stays within
            // 1 unit of home and y within 0.5. At step 50, t is 1 and object 0 is offset by about
            // (0.84, 0.13).
            movers[i]->SetPosition({home[i].x + std::sin(t + phase), home[i].y + 0.5f * std::cos(t * 1.3f + phase), 0.0f});
        }
    }
};

void BM_TriggerPass500Moving(benchmark::State& state) {
    Field field(500);
    auto& physics = engine::Physics2D::Current();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        field.Move(step++);
        state.ResumeTiming();
        physics.SimulateTriggers();
    }
    state.counters["pairs"] = static_cast<double>(physics.TouchingPairCount());
}
BENCHMARK(BM_TriggerPass500Moving)->Unit(benchmark::kMicrosecond);

void BM_TriggerPass500Still(benchmark::State& state) {
    Field field(500);
    auto& physics = engine::Physics2D::Current();
    for (auto _ : state) physics.SimulateTriggers();
    state.counters["pairs"] = static_cast<double>(physics.TouchingPairCount());
}
BENCHMARK(BM_TriggerPass500Still)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
