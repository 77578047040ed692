#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "Services/HelpHand/HelpHandService.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "engine/tween/TweenManager.h"

namespace app::testing {

// The real factory, builder and pool on virtual time, with blank art in place of the built content and a
// game scene to hold anchors and targets.
struct HelpHandFixture : ::testing::Test {
    engine::TestHost host;
    std::shared_ptr<engine::Texture> art = engine::Texture::Create(HelpHandFactory::ArtKey, 160, 180);
    HelpHandFactory factory;
    HelpHandSequenceBuilder builder;
    HelpHandService service{builder, factory};
    engine::Scene& game = engine::SceneManager::Current().CreateScene("Game");

    HelpHandFixture() { engine::TextureCache::Current().Add(art); }

    engine::Transform& Object(const char* name, engine::Vector3 position) {
        auto& t = game.CreateObject(name).GetTransform();
        t.SetPosition(position);
        return t;
    }
    static double Now() { return engine::Runtime::Current().GetTime().time; }
    // Tweens still working on the hand: killing them tells how many there were.
    static int TweensOn(HelpHand& hand) { return engine::Tween::KillTweensOf(hand.GetGameObject()); }
    static bool InPersistentScene(HelpHand& hand) {
        return &hand.GetGameObject().GetScene() == &engine::SceneManager::Current().PersistentScene();
    }
};

}  // namespace app::testing
