// Drawing costs for 2,000 sprites of 64x64 pixels over 50 textures, spread over a 1920x1080 view: the
// engine's own frame work (world matrices of moved objects, collection, sorting, culling, filling the draw
// list) against a target of 2 ms, and the software back end's whole frame at 1920x1080 beside it; and the
// software back end's frame with a full-screen blurred backdrop over the upright field.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

namespace {

struct SpriteField {
    engine::TestHost host;
    std::vector<std::shared_ptr<engine::Texture>> textures;
    std::vector<engine::Transform*> moved;

    explicit SpriteField(bool rotated = true) {
        engine::Log::SetStderrEnabled(false);
        engine::Scene& scene = engine::SceneManager::Current().CreateScene("Bench");
        scene.CreateObject("camera").AddComponent<engine::Camera>();
        for (int t = 0; t < 50; ++t) {
            auto tex = engine::Texture::Create("t" + std::to_string(t), 64, 64);
            SDL_FillRect(tex->Surface(), nullptr,
                         SDL_MapRGBA(tex->Surface()->format, 40 + t * 4, 200 - t * 3, 90 + t, 230));
            textures.push_back(tex);
        }
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-10.5f, 10.5f), y(-6, 6), angle(0, 360);
        const char* layers[] = {"Background", "Default", "MiniGame"};
        for (int i = 0; i < 2000; ++i) {
            engine::GameObject& o = scene.CreateObject("s" + std::to_string(i));
            o.GetTransform().SetPosition({x(rng), y(rng), 0});
            o.GetTransform().SetLocalRotation(rotated ? angle(rng) : 0.0f);
            auto& r = o.AddComponent<engine::SpriteRenderer>(engine::Sprite(textures[i % 50]));
            r.SetSortingLayer(layers[i % 3]);
            r.SetSortingOrder(i % 7);
            moved.push_back(&o.GetTransform());
        }
    }
    // Every sprite moves each frame, so every world matrix is recomputed.
    void Move(int frame) {
        float dx = (frame % 2 == 0) ? 0.01f : -0.01f;
        for (auto* t : moved) {
            engine::Vector3 p = t->LocalPosition();
            t->SetLocalPosition({p.x + dx, p.y, p.z});
        }
    }
};

void BM_EngineFrame2000Sprites(benchmark::State& state) {
    SpriteField field;
    auto& render = engine::RenderSystem::Current();
    engine::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        field.Move(frame++);
        render.BuildFrame(list);
        benchmark::DoNotOptimize(list.TriangleCount());
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(BM_EngineFrame2000Sprites)->Unit(benchmark::kMillisecond);

// Moves the field and draws it with the software back end once per iteration; returns the last frame's list.
engine::DrawList DrawFrames(benchmark::State& state, SpriteField& field, engine::RenderBackend& backend) {
    auto& render = engine::RenderSystem::Current();
    engine::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        field.Move(frame++);
        render.BuildFrame(list);
        backend.Draw(list);
        backend.Present();
    }
    return list;
}

// Arg 1: every sprite rotated (SDL rasterises triangles); arg 0: upright (SDL copies rectangles).
void BM_SoftwareFrame2000Sprites1920x1080(benchmark::State& state) {
    SpriteField field(state.range(0) != 0);
    auto backend = engine::RenderBackend::CreateSoftware(1920, 1080);
    engine::DrawList list = DrawFrames(state, field, *backend);
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(BM_SoftwareFrame2000Sprites1920x1080)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Arg: the backdrop's blur size (0: the backdrop is only a see-through dim, for the cost without blur).
void BM_SoftwareFullScreenBlur1920x1080(benchmark::State& state) {
    SpriteField field(false);
    auto backend = engine::RenderBackend::CreateSoftware(1920, 1080);
    auto material = std::make_shared<engine::Material>();
    material->SetFloat(engine::Material::BlurSize, static_cast<float>(state.range(0)));
    engine::GameObject& backdrop = engine::SceneManager::Current().LoadedScenes().front()->CreateObject("backdrop");
    auto& image = backdrop.AddComponent<engine::Image>();
    image.SetSize({19.2f, 10.8f});
    image.SetColor(engine::Color(0.23f, 0.17f, 0.37f, 0.6f));
    image.SetSortingLayer("Views");
    image.SetMaterial(material);
    engine::DrawList list = DrawFrames(state, field, *backend);
    state.counters["blurs"] = static_cast<double>(list.Blurs().size());
}
BENCHMARK(BM_SoftwareFullScreenBlur1920x1080)->Arg(0)->Arg(2)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
