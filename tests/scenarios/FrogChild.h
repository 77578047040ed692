#pragma once
#include "MiniGames/Frog/FrogScene.h"
#include "MiniGames/Frog/Leaf.h"
#include "MiniGames/Frog/LeafsWay.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

// Taps every pad after the frog's, in order, each once the frog has landed on the one before, tapping again
// as a child does when the frog is not ready yet (a tutorial still showing its jump); false when the frog
// does not get there.
inline bool HopAcrossThePond(engine::TestHost& host, engine::InputScript& input) {
    using frog_game::FrogScene;
    frog_game::LeafsWay* way = nullptr;
    auto found = [&] { return (way = engine::SceneManager::Current().FindObjectOfType<frog_game::LeafsWay>()) != nullptr; };
    if (!host.RunUntil(found, 10.0)) return false;
    for (int i = 1; i < FrogScene::PadCount; ++i) {
        frog_game::Leaf* pad = way->leaves[static_cast<size_t>(i)];
        bool reached = way->CurrentLeaf() == pad;
        for (int attempt = 0; attempt < 8 && !reached; ++attempt) {
            if (!pad->Block()) input.TapObject(FrogScene::PadName(i));
            reached = host.RunUntil([&] { return way->CurrentLeaf() == pad; }, 2.0);
        }
        if (!reached) return false;
    }
    return true;
}

}  // namespace app::testing
