/*
 * Gives render tests a scene on a test host, a temporary folder in which texture keys resolve, and
 * an optional software back end for looking at drawn pixels. A test writes its pictures, builds
 * its objects, calls UseSoftware and runs frames on the host before it reads a colour. The pixel
 * helpers form a chain from world to screen to window coordinates, and two free functions compare
 * and print the colours they return.
 */
#pragma once
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

// A scene on a test host whose texture keys resolve in a temporary folder of generated PNGs, with an
// optional software back end to look at the drawn pixels.
struct RenderFixture : ::testing::Test {
    // Members are built in this order and destroyed in reverse, so the host exists before the
    // current scene manager and render system are asked for and outlives the back end.
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("Test");
    engine::RenderSystem& render = engine::RenderSystem::Current();
    std::filesystem::path dir;
    std::unique_ptr<engine::RenderBackend> backend;

    RenderFixture() {
        // A parameterised test's name holds a '/', which would make a nested folder whose parent stays.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir = std::filesystem::temp_directory_path() / ("berryland-render-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::create_directories(dir);
        engine::TextureCache::Current().SetContentRoot(dir);
    }
    ~RenderFixture() override {
        // The render system holds a plain pointer to the back end, which is freed after this body,
        // so it is detached first.
        render.SetBackend(nullptr);
        std::error_code ec;
        // The overload with an error code does not throw, and an exception leaving a destructor
        // would end the whole run.
        std::filesystem::remove_all(dir, ec);
    }

    void WritePng(const std::string& key, int w, int h, const std::function<engine::Color(int, int)>& pixel) {
        engine::SurfacePtr s = engine::CreateRgbaSurface(w, h);
        auto* p = static_cast<uint8_t*>(s->pixels);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                engine::Color c = pixel(x, y);
                uint8_t* q = p + y * s->pitch + x * 4;
                q[0] = engine::Color::ToByte(c.r);
                q[1] = engine::Color::ToByte(c.g);
                q[2] = engine::Color::ToByte(c.b);
                q[3] = engine::Color::ToByte(c.a);
            }
        }
        // A failed assertion returns from this helper only, and the test goes on. A key with a
        // folder in it needs that folder to exist.
        ASSERT_EQ(IMG_SavePNG(s.get(), (dir / (key + ".png")).c_str()), 0);
    }
    void WriteSolidPng(const std::string& key, int w, int h, engine::Color c = engine::Color::White()) {
        WritePng(key, w, h, [c](int, int) { return c; });
    }

    engine::Camera& AddCamera(engine::Vector3 position = {}, float size = 5.4f) {
        engine::GameObject& o = scene.CreateObject("Camera");
        o.GetTransform().SetPosition(position);
        auto& cam = o.AddComponent<engine::Camera>();
        cam.SetOrthographicSize(size);
        return cam;
    }

    void UseSoftware(int w, int h) {
        backend = engine::RenderBackend::CreateSoftware(w, h);
        render.SetBackend(backend.get());
    }

    // One frame, then the colour at a window pixel of the software output.
    SDL_Color PixelAt(int x, int y) {
        // No frame is run here: the caller runs one on the host first, after UseSoftware. The
        // position is not checked, so it must lie inside the output.
        engine::SurfacePtr px = backend->ReadPixels();
        auto* q = static_cast<uint8_t*>(px->pixels) + y * px->pitch + x * 4;
        return {q[0], q[1], q[2], q[3]};
    }
    SDL_Color PixelAtScreen(engine::Vector2 screen) {
        engine::Vector2 w = render.GetLetterbox().ScreenToWindow(screen);
        // The cast drops the fraction, so 12.9 reads pixel 12, the one that contains the point.
        return PixelAt(static_cast<int>(w.x), static_cast<int>(w.y));
    }
    SDL_Color PixelAtWorld(const engine::Camera& cam, engine::Vector3 world) {
        return PixelAtScreen(cam.WorldToScreen(world));
    }
};

// Alpha is left out, and the tolerance applies to each channel: 200 and 203 match, 200 and 204 do
// not.
inline bool SameColor(SDL_Color a, SDL_Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
inline std::string Describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}
