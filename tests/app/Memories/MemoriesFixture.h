#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MiniGames/MiniGameFixture.h"
#include "MiniGames/Memories/Leaf.h"
#include "MiniGames/Memories/LeafsFactory.h"
#include "MiniGames/Memories/MemoriesLearning.h"
#include "MiniGames/Memories/MemoriesLevel.h"
#include "MiniGames/Memories/MemoriesLevelSelector.h"
#include "MiniGames/Memories/MemoriesMiniGameLifeCycle.h"
#include "Services/ActivitySelecting/SeededRandomGenerator.h"
#include "Services/HelpHand/HelpHandService.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"

namespace app::testing {

// One memory scene's pieces on virtual time: the card factory with plain cards (no art, no animation), the
// tutorial (already seen, unless a test clears its flag), levels made on demand, a selector and the life
// cycle over the framework fakes, and a seeded generator for every shuffle.
struct MemoriesFixture : ::testing::Test, MiniGameFixture {
    SeededRandomGenerator random{11};
    std::shared_ptr<engine::Texture> handArt = engine::Texture::Create(HelpHandFactory::ArtKey, 160, 180);
    HelpHandFactory handFactory;
    HelpHandSequenceBuilder builder;
    HelpHandService hands{builder, handFactory};
    engine::GameObject& parent = scene.CreateObject("LeafsParent");
    LeafsFactory& factory = MakeFactory();
    MemoriesLearning& learning = MakeLearning();
    MemoriesLevelSelector& selector = scene.CreateObject("MemoriesLevelSelector").AddComponent<MemoriesLevelSelector>();

    MemoriesFixture() {
        engine::TextureCache::Current().Add(handArt);
        store.SetString("Memories_Learning_IsPlayed", "true");
    }

    LeafsFactory& MakeFactory() {
        auto& f = scene.CreateObject("LeafsFactory").AddComponent<LeafsFactory>();
        f.Construct(random);
        f.leafsParent = &parent;
        f.leafTemplate = [](engine::GameObject& p) -> Leaf& {
            auto& leaf = p.CreateChild("Leaf").AddComponent<Leaf>();
            leaf.animationDuration = 0.5f;
            leaf.hideDuration = 0.4f;
            return leaf;
        };
        for (LeafCharacters c : AllValues<LeafCharacters>()) f.sprites[c] = engine::Sprite{};
        return f;
    }

    MemoriesLearning& MakeLearning() {
        auto& l = scene.CreateObject("MemoriesLearning").AddComponent<MemoriesLearning>();
        l.Construct(saves, hands, sounds, random);
        l.helpHandAnchor = &scene.CreateObject("TutorialHandAnchor");
        return l;
    }

    MemoriesLevel& MakeLevel(const std::string& name, int rows, int columns,
                             std::vector<std::vector<LeafCharacters>> stages) {
        auto& level = scene.CreateObject(name).AddComponent<MemoriesLevel>();
        level.Construct(factory, sounds, learning);
        level.rowsCount = rows;
        level.columnsCount = columns;
        for (auto& characters : stages) level.stages.push_back(MemoriesStage{std::move(characters)});
        return level;
    }

    std::unique_ptr<MemoriesMiniGameLifeCycle> MakeLifeCycle() {
        return std::make_unique<MemoriesMiniGameLifeCycle>(machine, giveFive, selector, factory, loop, analytics,
                                                           transition);
    }

    // The cards of the current board with this picture, in grid order.
    static std::vector<Leaf*> CardsOf(const MemoriesLevel& level, LeafCharacters picture) {
        std::vector<Leaf*> cards;
        for (Leaf* leaf : level.GetLeafsMatrix()->GetLeafsList()) {
            if (leaf->Character() == picture) cards.push_back(leaf);
        }
        return cards;
    }

    // A tap the card counted: the level judges it as the card's click action would.
    void Tap(MemoriesLevel& level, Leaf& leaf) { level.CheckClickOnLeaf(leaf).Forget(); }

    size_t SoundCount(const std::string& name) const {
        size_t n = 0;
        for (const auto& p : sounds.played) n += p.name == name;
        return n;
    }
};

}  // namespace app::testing
