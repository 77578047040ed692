/*
 * Builds a complete fishing game in a test scene, with fakes bound for audio, the hint hand, saves
 * and random numbers. The constructor creates the components and links them; Start then
 * initialises the factory, creates the game over those same components and runs one frame, so a
 * test can still adjust the scene in between. What happens afterwards is read from the shared
 * journal, the recorded hands and haptics, and the components themselves.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/Fishing/Customer.h"
#include "MiniGames/Fishing/Fish.h"
#include "MiniGames/Fishing/FishFactory.h"
#include "MiniGames/Fishing/FishIcon.h"
#include "MiniGames/Fishing/FishMoveAnchors.h"
#include "MiniGames/Fishing/FishSpritesContainer.h"
#include "MiniGames/Fishing/Fisher.h"
#include "MiniGames/Fishing/FishesProgressBar.h"
#include "MiniGames/Fishing/FishingLearning.h"
#include "MiniGames/Fishing/FishingMiniGameLifeCycle.h"
#include "MiniGames/Fishing/HelpHandAnchor.h"
#include "MiniGames/Fishing/Sea.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "app/Fakes/FakeAudio.h"
#include "app/Fakes/RecordingHelpHand.h"
#include "app/MiniGames/MiniGameFixture.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/render/Image.h"
#include "engine/scene/Transform.h"

namespace app::testing {

// The defaults describe a game that can start. Tests override single fields with designated
// initialisers, which must keep the order of declaration here, so reordering the fields can stop
// tests compiling.
struct FishingSettings {
    int sprites = 6;
    int icons = 3;
    int seaSize = 2;
    uint32_t seed = 1;
    bool tutorialPlayed = true;
    // The interval must exceed the randomize value for the game to start: 3 - 2 leaves 1, while 2
    // - 2 leaves 0 and is refused with an error in the log.
    int upDownInterval = 3;
    int upDownRandomize = 2;
};

// The swim area right (8, -4) to left (-6, -4), bobbing up to y -1, the hook at (-6, 1); named pictures
// without textures; a sea, customer, fisher, bar and tutorial; the game over them with a seeded generator.
// Sounds, haptics and hands are recorded. Nothing starts until Start.
struct FishingFixture : MiniGameFixture {
    using Settings = FishingSettings;

    // Shared with the scene, so fish made during the game are injected from it.
    std::shared_ptr<engine::DiContainer> containerOwner = std::make_shared<engine::DiContainer>();
    // Refers into containerOwner, so it must be declared after it: members are initialised in
    // declaration order.
    engine::DiContainer& container = *containerOwner;
    FakeAudio audio;
    RecordingHelpHand hand;
    engine::RecordingHaptics haptics;
    SeededRandomGenerator random;
    // These pointers own nothing. The constructor sets them to components that belong to objects
    // of the scene.
    fishing::FishMoveAnchors* anchors = nullptr;
    fishing::FishSpritesContainer* sprites = nullptr;
    fishing::FishFactory* factory = nullptr;
    fishing::Sea* sea = nullptr;
    fishing::Customer* customer = nullptr;
    fishing::Fisher* fisher = nullptr;
    fishing::FishesProgressBar* bar = nullptr;
    fishing::FishingLearning* learning = nullptr;
    // Null until Start, so a test that works on the components alone never creates a game.
    std::unique_ptr<fishing::FishingMiniGameLifeCycle> game;
    // Declared last and therefore destroyed first, ahead of the audio it was obtained from.
    engine::Subscription sounds;

    FishingFixture() : FishingFixture(FishingSettings{}) {}
    explicit FishingFixture(FishingSettings s) : random(s.seed) {
        audio.Bind(container);
        container.BindInstance<IHelpHand>(hand);
        container.BindInstance<ISaveLoadService>(saves);
        container.BindInstance<IRandomGenerator>(random);
        // With tutorialPlayed false nothing is written, which leaves the store as on a first run.
        if (s.tutorialPlayed) saves.Save(MiniGameLearning::FlagKey(MiniGameNames::Fishing), true);
        // Sounds go into the same journal as lines such as "enter MainMenu", so one list holds
        // them all in the order they happened.
        sounds = audio.Service().OnPlayRequested.Subscribe(
            [this](AudioName name, SoundSource) { journal.push_back("sound " + std::string(ToString(name))); });
        scene.SetContainer(containerOwner);
        // The scope stays open to the end of the constructor and covers every component added
        // below. Each instance is bound once its fields are filled and before later components are
        // added, so these can find it in the container; keep that order when adding one.
        engine::SceneManager::ConstructionScope scope(&container);
        auto& root = scene.CreateObject("Gameplay");
        anchors = &root.AddComponent<fishing::FishMoveAnchors>();
        anchors->right = &Anchor(root, "Right", {8.0f, -4.0f, 0.0f});
        anchors->left = &Anchor(root, "Left", {-6.0f, -4.0f, 0.0f});
        anchors->up = &Anchor(root, "Up", {0.0f, -1.0f, 0.0f});
        anchors->down = &Anchor(root, "Down", {0.0f, -4.0f, 0.0f});
        anchors->hookAnchor = &Anchor(root, "Hook", {-6.0f, 1.0f, 0.0f});
        container.BindInstance(*anchors);
        sprites = &root.AddComponent<fishing::FishSpritesContainer>();
        // The names are what tells these pictures apart: 6 sprites give Fish0 to Fish5. With 0 the
        // list stays empty, a case the game refuses.
        for (int i = 0; i < s.sprites; ++i) {
            engine::Sprite sprite;
            sprite.SetName("Fish" + std::to_string(i));
            sprites->fishes.push_back(sprite);
        }
        container.BindInstance(*sprites);
        auto& fishes = root.CreateChild("Fishes");
        factory = &fishes.AddComponent<fishing::FishFactory>();
        factory->fishesParent = &fishes;
        // The settings are captured by copy because the factory calls this after the constructor
        // has returned, when the parameter s no longer exists.
        factory->fishTemplate = [s](engine::GameObject& parent) -> fishing::Fish& {
            auto& object = parent.CreateChild("Fish");
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            auto& mouth = object.CreateChild("Mouth");
            // The mouth is a child, so it moves with the fish: for an unscaled, unrotated fish at
            // (2, -4) it lies at (1.25, -3.9).
            mouth.GetTransform().SetLocalPosition({-0.75f, 0.1f, 0.0f});
            auto& fish = object.AddComponent<fishing::Fish>();
            fish.spriteRenderer = &renderer;
            fish.mouth = &mouth;
            fish.scaleOnHook = 0.8f;
            fish.upDownInterval = s.upDownInterval;
            fish.upDownRandomize = s.upDownRandomize;
            return fish;
        };
        container.BindInstance(*factory);
        sea = &fishes.AddComponent<fishing::Sea>();
        sea->MaxFishCount = s.seaSize;
        container.BindInstance(*sea);
        auto& customerObject = root.CreateChild("Customer");
        customer = &customerObject.AddComponent<fishing::Customer>();
        customer->bubbles = &customerObject.CreateChild("Bubbles");
        customer->wantedFishRenderer = &customer->bubbles->AddComponent<engine::SpriteRenderer>();
        container.BindInstance(*customer);
        fisher = &root.CreateChild("Fisher").AddComponent<fishing::Fisher>();
        auto& barObject = root.CreateChild("Bar");
        barObject.GetTransform().SetPosition({0.0f, 4.5f, 0.0f});
        bar = &barObject.AddComponent<fishing::FishesProgressBar>();
        // One catch fills one icon, so the number of icons is the number of catches needed to win.
        // Icons stand 1.5 apart and are 1.3 wide, which leaves a gap of 0.2 between neighbours.
        for (int i = 0; i < s.icons; ++i) {
            auto& iconObject = barObject.CreateChild("Icon" + std::to_string(i));
            iconObject.GetTransform().SetLocalPosition({1.5f * static_cast<float>(i), 0.0f, 0.0f});
            auto& icon = iconObject.AddComponent<fishing::FishIcon>();
            icon.image = &iconObject.AddComponent<engine::Image>();
            icon.image->SetSize({1.3f, 1.3f});
            bar->fishIcons.push_back(&icon);
        }
        learning = &root.CreateChild("Learning").AddComponent<fishing::FishingLearning>();
        learning->handAnchor = &root.CreateChild("HandAnchor").AddComponent<fishing::HelpHandAnchor>();
    }

    ~FishingFixture() {
        // Runs before any member is destroyed, so the game is disposed while the components and
        // fakes it refers to still exist.
        if (game) game->Dispose();
    }

    static engine::GameObject& Anchor(engine::GameObject& parent, const char* name, engine::Vector3 at) {
        auto& o = parent.CreateChild(name);
        o.GetTransform().SetPosition(at);
        return o;
    }

    // Wires the game as the scene container does (the factory's initialise step first) and lets a frame pass.
    void Start() {
        factory->Initialize();
        game = std::make_unique<fishing::FishingMiniGameLifeCycle>(machine, giveFive, analytics, loop, transition,
                                                                   *sea, *fisher, *customer, *bar, *factory,
                                                                   audio.Service(), *learning, haptics);
        game->Initialize();
        host.RunFrames(1);
    }

    // Gives the first fish, in the sea's order, whose type matches the wish (true) or differs from
    // it (false), or null if there is none. With types A and B swimming and B wished for, true
    // gives the second and false the first; if both were B, false would give null. Wait for a wish
    // before using the result.
    fishing::Fish* FishOf(bool wanted) const {
        for (auto* fish : sea->Fishes()) {
            if ((fish->FishType() == customer->WantedFish()) == wanted) return fish;
        }
        return nullptr;
    }
    bool WishIsInTheSea() const { return FishOf(true) != nullptr; }
    // Compares whole lines, so "sound Fishing" does not count "give five Fishing".
    long Count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }
};

}  // namespace app::testing
