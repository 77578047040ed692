#pragma once
// A bare scene for the bath pieces, with the project services they are built with: silent sounds
// (recorded), a hand that shows nothing, recorded haptics and a scripted random source.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/IHelpHand.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "app/Fakes/FakeAudio.h"
#include "engine/anim/SkeletonData.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Types.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestHost.h"
#include "BuildPaths.h"

namespace app::bath::testing {

// Keeps only where each hint begins and returns without waiting, so a hint takes no time in a test
// and the size of `starts` is the number of hints.
struct RecordingHand final : IHelpHand {
    engine::Task<> PlaySequence(HelpHandSequence sequence, engine::CancellationToken) override {
        starts.push_back(sequence.Start());
        co_return;
    }
    std::vector<engine::Vector3> starts;
};

struct ScriptedRandom final : IRandomGenerator {
    // The lower bound makes each random pick repeatable, so tests can name the animation that
    // follows.
    int Range(int minInclusive, int) override { return minInclusive; }
};

struct BathSceneFixture {
    engine::TestHost host;
    engine::DiContainer container;
    app::testing::FakeAudio audio;
    std::shared_ptr<RecordingHand> hand = std::make_shared<RecordingHand>();
    std::shared_ptr<engine::RecordingHaptics> haptics = std::make_shared<engine::RecordingHaptics>();
    // A reference, as the scene belongs to the scene manager and can be unloaded by a test before
    // the fixture goes.
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("BathTestScene");

    BathSceneFixture() {
        audio.Bind(container);
        container.BindInstance<IHelpHand>(hand);
        container.BindInstance<engine::IHaptics>(haptics);
        container.BindInstance<IRandomGenerator>(std::make_shared<ScriptedRandom>());
        audio.Service();
        auto& camera = scene.CreateObject("Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>().SetOrthographicSize(5.4f);
    }

    // Reads the game's own rig files, so animation names, lengths and events are the real ones:
    // `Rig("bath_beaver")` loads "/anims/bath_beaver.json" under the content directory.
    static std::shared_ptr<const engine::SkeletonData> Rig(const std::string& name) {
        return engine::SkeletonData::LoadFile(std::string(BERRYLAND_CONTENT_DIR) + "/anims/" + name + ".json");
    }

    int Played(AudioName name) const {
        int n = 0;
        // Adds one for each recorded entry of that name, whatever its second value is.
        for (const auto& [a, s] : audio.played) n += a == name;
        return n;
    }
};

}  // namespace app::bath::testing
