/*
 * Draws one fixed scene on the software back end and compares its pixels with a PNG kept among the
 * test data. The scene's sprite pictures are generated as PNG files first and then loaded by key,
 * so the golden picture covers tints, layers, flips, text and part-filled images. The single test
 * builds the scene, attaches a 960 by 540 back end, runs one frame and passes the pixels it reads
 * back to the shared comparison.
 */
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>

#include "support/GoldenPicture.h"
#include "RenderFixture.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "BuildPaths.h"

using namespace engine;

namespace {

const char* GoldenPath = BERRYLAND_TEST_DATA_DIR "/engine/render/golden/scene.png";

struct GoldenScene : RenderFixture {
    // Returns the renderer so that Build can chain a scale, tint or flip onto it; Build writes the
    // PNG for each key before calling this.
    SpriteRenderer& AddSprite(const std::string& name, const std::string& key, Vector3 pos, const char* layer,
                              int order = 0) {
        GameObject& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(pos);
        auto& r = o.AddComponent<SpriteRenderer>(Sprite::Load(key));
        r.SetSortingLayer(layer);
        r.SetSortingOrder(order);
        return r;
    }

    void Build() {
        // Green climbs down the rows from 0.45 to 0.695 and blue climbs across from 0.15 to about
        // 0.4, so a picture turned or flipped by mistake would not match.
        WritePng("ground", 200, 50, [](int x, int y) { return Color(0.2f, 0.45f + y / 200.0f, 0.15f + x / 800.0f); });
        WritePng("checker", 64, 64, [](int x, int y) {
            return ((x / 16 + y / 16) % 2) ? Color(0.85f, 0.1f, 0.2f) : Color::White();
        });
        WritePng("disk", 64, 64, [](int x, int y) {
            // 31.5 is the middle of pixels 0 to 63. Alpha is 32 minus the distance, clamped, so a
            // pixel 31.5 away gets 0.5 and the rim is soft for about one pixel.
            float d = std::hypot(x - 31.5f, y - 31.5f);
            return Color(0.3f, 0.2f, 0.7f, std::clamp(32.0f - d, 0.0f, 1.0f));
        });
        WritePng("arrow", 100, 40, [](int x, int y) {
            bool shaft = y >= 14 && y < 26 && x < 70;
            // The head narrows to the right: at x = 70 the limit is 19.8, which takes in all 40
            // rows, and at x = 99 it is 0.66, which leaves rows 19 and 20.
            bool head = x >= 70 && std::abs(y - 19.5f) < (100 - x) * 0.66f;
            return Color(1, 1, 1, shaft || head ? 1.0f : 0.0f);
        });

        Camera& cam = AddCamera({0, 0, -10});
        cam.SetBackgroundColor(Color(0.55f, 0.83f, 0.96f));

        AddSprite("ground", "ground", {0, -3.8f, 0}, "Background").GetTransform().SetLocalScale({8, 2, 1});
        // Layer beats order: this one has a high order but stays under the Default-layer checker.
        AddSprite("backDisk", "disk", {-4.3f, 1.3f, 0}, "Background", 100).GetTransform().SetLocalScale({2, 2, 1});
        AddSprite("checker", "checker", {-5, 1, 0}, "Default").GetTransform().SetLocalScale({2, 2, 1});
        auto& arrow = AddSprite("arrow", "arrow", {2, 0.5f, 0}, "Default");
        // The arrow points one way only, so a lost flip or a wrong turn shows in the picture.
        arrow.GetTransform().SetLocalRotation(30);
        arrow.GetTransform().SetLocalScale({2, 2, 1});
        arrow.SetColor(Color(1.0f, 0.55f, 0.1f, 0.8f));
        arrow.SetFlipX(true);

        GameObject& ui = scene.CreateObject("Canvas");
        ui.AddComponent<Canvas>();
        auto label = [&](const char* name, const char* text, int size, Vector3 pos, Color c) {
            GameObject& o = ui.CreateChild(name);
            o.GetTransform().SetLocalPosition(pos);
            auto& t = o.AddComponent<TextLabel>(text, size);
            t.SetSize({12, 1.2f});
            t.SetColor(c);
        };
        label("latin", "Berryland: pick the berries!", 80, {0, 4.2f, 0}, Color(0.15f, 0.1f, 0.3f));
        label("cyrillic", "Ягідна галявина — Ёжик", 80, {0, 3.0f, 0}, Color(0.6f, 0.05f, 0.25f));
        GameObject& bar = ui.CreateChild("bar");
        bar.GetTransform().SetLocalPosition({0, -1.8f, 0});
        auto& fill = bar.AddComponent<Image>();
        fill.SetSize({6, 0.5f});
        fill.SetColor(Color(0.95f, 0.75f, 0.1f));
        fill.SetFillMethod(Image::Fill::Horizontal);
        fill.SetFillAmount(0.6f);
        GameObject& dial = ui.CreateChild("dial");
        dial.GetTransform().SetLocalPosition({6, -1.8f, 0});
        auto& radial = dial.AddComponent<Image>(Sprite::Load("checker"));
        radial.SetSize({1.6f, 1.6f});
        radial.SetFillMethod(Image::Fill::Radial360);
        radial.SetFillAmount(0.7f);
    }
};

}  // namespace

TEST_F(GoldenScene, MatchesTheCommittedPicture) {
    Build();
    UseSoftware(960, 540);
    // The frame has to run after the back end is attached and before the pixels are read.
    host.RunFrames(1);
    SurfacePtr actual = backend->ReadPixels();
    testsupport::ExpectGoldenPicture(actual.get(), GoldenPath, "render-golden-actual.png");
}
