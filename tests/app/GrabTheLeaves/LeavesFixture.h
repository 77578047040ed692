/*
 * Builds a small playable leaves game in a test scene and gives tests ways to read its state.
 * Construction fills the container, then creates the lanes, mover, bar and tutorial under one
 * root, binding the factory and the bar as it goes. Start then makes the life cycle from those
 * parts and runs the first frame. Sounds are written as text lines to the journal, which Count
 * searches, while the other helpers read the lanes and icons directly.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/GrabTheLeaves/GrabTheLeavesLearning.h"
#include "MiniGames/GrabTheLeaves/GrabTheLeavesLifeCycle.h"
#include "MiniGames/GrabTheLeaves/Leaf.h"
#include "MiniGames/GrabTheLeaves/LeavesFactory.h"
#include "MiniGames/GrabTheLeaves/LeavesMover.h"
#include "MiniGames/GrabTheLeaves/LeavesProgressBar.h"
#include "MiniGames/Fishing/HelpHandAnchor.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "UI/Effects/ProgressBarIcon.h"
#include "app/Fakes/FakeAudio.h"
#include "app/Fakes/RecordingHelpHand.h"
#include "app/MiniGames/MiniGameFixture.h"
#include "engine/render/Image.h"
#include "engine/scene/TemplateCatalog.h"
#include "engine/scene/Transform.h"

namespace app::testing {

struct LeavesSettings {
    int lanes = 3;
    int icons = 4;
    uint32_t seed = 1;
    bool tutorialPlayed = true;
    // A leaf's speed lies within the offset of this value: 2.0 and 0.2 give 1.8 to 2.2, so the 8
    // units from lane to down line take about 3.6 to 4.4 seconds.
    float speed = 2.0f;
    float randomSpeedOffset = 0.2f;
    bool templates = true;
};

// Lanes at x = 0, 3, 6 ... at height 4, the down line at -4, a bar of icons at the top, a leaf template
// ("Test/Leaf"), the tutorial, and the game over them with a seeded generator; sounds and hands are recorded.
// Nothing starts until Start.
struct LeavesFixture : MiniGameFixture {
    // Shared with the scene, so leaves made during the game are injected from it.
    std::shared_ptr<engine::DiContainer> containerOwner = std::make_shared<engine::DiContainer>();
    // Refers to what containerOwner holds, so it must stay declared after it.
    engine::DiContainer& container = *containerOwner;
    FakeAudio audio;
    RecordingHelpHand hand;
    SeededRandomGenerator random;
    // The scene's objects own these components; the pointers are set in the constructor and only
    // borrow them.
    grab_the_leaves::LeavesFactory* factory = nullptr;
    grab_the_leaves::LeavesMover* mover = nullptr;
    grab_the_leaves::LeavesProgressBar* bar = nullptr;
    grab_the_leaves::GrabTheLeavesLearning* learning = nullptr;
    std::unique_ptr<grab_the_leaves::GrabTheLeavesLifeCycle> game;
    // Declared after audio, so it is destroyed before it; its handler captures this fixture.
    engine::Subscription sounds;

    LeavesFixture() : LeavesFixture(LeavesSettings{}) {}
    explicit LeavesFixture(LeavesSettings s) : random(s.seed) {
        audio.Bind(container);
        container.BindInstance<IHelpHand>(hand);
        container.BindInstance<ISaveLoadService>(saves);
        container.BindInstance<IRandomGenerator>(random);
        if (s.tutorialPlayed) saves.Save(MiniGameLearning::FlagKey(MiniGameNames::GrabTheLeaves), true);
        // Only the name is recorded, not the source, giving lines such as "sound TapOnFish".
        sounds = audio.Service().OnPlayRequested.Subscribe(
            [this](AudioName name, SoundSource) { journal.push_back("sound " + std::string(ToString(name))); });
        engine::TemplateCatalog::Current().Register(
            "Test/Leaf", [](engine::Scene& sc, engine::Transform* parent) -> engine::GameObject& {
                auto& object = sc.CreateObject("Leaf", parent);
                object.AddComponent<grab_the_leaves::Leaf>();
                return object;
            });
        scene.SetContainer(containerOwner);
        // Stays open to the end of the constructor, so every component added below is made under
        // this container.
        engine::SceneManager::ConstructionScope scope(&container);
        auto& root = scene.CreateObject("Gameplay");
        auto& leaves = root.CreateChild("Leaves");
        factory = &leaves.AddComponent<grab_the_leaves::LeavesFactory>();
        for (int i = 0; i < s.lanes; ++i) {
            auto& lane = root.CreateChild("Lane" + std::to_string(i));
            lane.GetTransform().SetPosition({3.0f * static_cast<float>(i), 4.0f, 0.0f});
            // The lane starts with an empty leaf reference, so HeldLanes is 0 until the game fills
            // it.
            factory->movingLines.push_back({&lane, {}});
        }
        // Without this the key list stays empty, although "Test/Leaf" itself is still registered.
        if (s.templates) factory->leafTemplateKeys = {"Test/Leaf"};
        // Bound before the mover and the later components are added, so the container already has
        // it while they are made.
        container.BindInstance(*factory);
        mover = &leaves.AddComponent<grab_the_leaves::LeavesMover>();
        mover->downLine = &root.CreateChild("DownLine");
        mover->downLine->GetTransform().SetPosition({0.0f, -4.0f, 0.0f});
        mover->speed = s.speed;
        mover->randomSpeedOffset = s.randomSpeedOffset;
        auto& barObject = root.CreateChild("Bar");
        barObject.GetTransform().SetPosition({-6.0f, 5.0f, 0.0f});
        bar = &barObject.AddComponent<grab_the_leaves::LeavesProgressBar>();
        bar->movingDuration = 1.0f;
        for (int i = 0; i < s.icons; ++i) {
            auto& iconObject = barObject.CreateChild("Icon" + std::to_string(i));
            iconObject.GetTransform().SetLocalPosition({1.5f * static_cast<float>(i), 0.0f, 0.0f});
            auto& icon = iconObject.AddComponent<ProgressBarIcon>();
            icon.image = &iconObject.AddComponent<engine::Image>();
            // FilledIcons recognises a filled icon by this exact sprite name.
            icon.fillIcon.SetName("full");
            icon.emptyIcon.SetName("empty");
            icon.ShowEmptyIcon();
            bar->icons.push_back(&icon);
        }
        container.BindInstance(*bar);
        learning = &root.CreateChild("Learning").AddComponent<grab_the_leaves::GrabTheLeavesLearning>();
        learning->helpHandAnchor = &root.CreateChild("HandAnchor").AddComponent<fishing::HelpHandAnchor>();
    }

    ~LeavesFixture() {
        // There is no game if the test never called Start.
        if (game) game->Dispose();
    }

    void Start() {
        game = std::make_unique<grab_the_leaves::GrabTheLeavesLifeCycle>(machine, giveFive, analytics, loop,
                                                                         transition, *mover, *bar, *factory,
                                                                         *learning);
        game->Initialize();
        host.RunFrames(1);
    }

    // Indexed by lane, with null for a lane that holds no leaf.
    std::vector<grab_the_leaves::Leaf*> LaneLeaves() const {
        std::vector<grab_the_leaves::Leaf*> out;
        for (const auto& line : factory->movingLines) out.push_back(line.leaf.Get());
        return out;
    }
    // Counts tapped leaves too, as long as their lane still refers to them.
    int HeldLanes() const {
        auto held = LaneLeaves();
        return static_cast<int>(std::count_if(held.begin(), held.end(), [](auto* l) { return l != nullptr; }));
    }
    int FilledIcons() const {
        return static_cast<int>(std::count_if(bar->icons.begin(), bar->icons.end(), [](ProgressBarIcon* i) {
            return i->image->GetSprite().Name() == "full";
        }));
    }
    // A falling leaf that has not been tapped.
    grab_the_leaves::Leaf* FreshLeaf() const {
        // Takes the lowest lane that qualifies, which need not hold the newest leaf; null when
        // none does.
        for (auto* leaf : LaneLeaves()) {
            if (leaf && !leaf->IsClicked()) return leaf;
        }
        return nullptr;
    }
    // Matches whole journal lines, so a prefix such as "sound" alone counts nothing.
    long Count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }
};

}  // namespace app::testing
