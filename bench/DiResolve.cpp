#include <benchmark/benchmark.h>

#include <memory>

#include "engine/di/DiContainer.h"

namespace {

struct Leaf {};
struct Other {};
struct Service {
    using Inject = engine::Deps<Leaf, Other>;
    Service(Leaf& l, Other& o) : leaf(&l), other(&o) {}
    Leaf* leaf;
    Other* other;
};

// A made single, looked up in its own scope: the cost every constructor argument pays.
void BM_ResolveSingle(benchmark::State& state) {
    engine::DiContainer c;
    c.BindSingle<Leaf>();
    c.Resolve<Leaf>();
    for (auto _ : state) benchmark::DoNotOptimize(&c.Resolve<Leaf>());
}
BENCHMARK(BM_ResolveSingle);

// A scene scope asking the project scope, as scene components do for project services.
void BM_ResolveThroughParent(benchmark::State& state) {
    engine::DiContainer project;
    project.BindSingle<Leaf>();
    engine::DiContainer scene(&project);
    for (auto _ : state) benchmark::DoNotOptimize(&scene.Resolve<Leaf>());
}
BENCHMARK(BM_ResolveThroughParent);

// A new object with two injected arguments, as factories and templates make them.
void BM_InstantiateWithTwoDeps(benchmark::State& state) {
    engine::DiContainer c;
    c.BindSingle<Leaf>();
    c.BindSingle<Other>();
    for (auto _ : state) benchmark::DoNotOptimize(c.Instantiate<Service>());
}
BENCHMARK(BM_InstantiateWithTwoDeps);

}  // namespace

BENCHMARK_MAIN();
