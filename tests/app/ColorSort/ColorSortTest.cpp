/*
 * Plays the colour and size sorting games from the tutorial to the reward, and checks the level
 * parser separately. SortingFixture wires the real game components to fakes for input, device and
 * cameras, and notes the items as the factory makes them. A test sets its saves, loop state and
 * random script first, calls StartGame, then drops items through simulated touches. Results are
 * read from item positions and active flags, sounds, haptics and the journal. Waits and animations
 * advance as the host runs, so the settle times decide which stage of the game a check sees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/ColorSort/BackgroundController.h"
#include "MiniGames/ColorSort/Character.h"
#include "MiniGames/ColorSort/CharactersContainer.h"
#include "MiniGames/ColorSort/ColorItem.h"
#include "MiniGames/ColorSort/ColorItemMover.h"
#include "MiniGames/ColorSort/ColorItemsContainer.h"
#include "MiniGames/ColorSort/ColorItemsFactory.h"
#include "MiniGames/ColorSort/ColorItemsFitter.h"
#include "MiniGames/ColorSort/ColorSortLearning.h"
#include "MiniGames/ColorSort/ColorSortLevelConfig.h"
#include "MiniGames/ColorSort/SizeSortMiniGameLifeCycle.h"
#include "MiniGames/IHelpHand.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "app/MiniGames/MiniGameFixture.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Transform.h"

using namespace app;
using namespace app::testing;
using namespace app::color_sort;

namespace {

// Plays the given integers, then the top of each range: an empty script leaves shuffles in their order.
struct ScriptedRandom final : IRandomGenerator {
    // Taken from the front, one value for each draw, whoever asks; a shuffle and a level choice
    // share the same script.
    std::deque<int> script;
    using IRandomGenerator::Range;
    // The using line keeps the base's other Range overloads visible, which this override would
    // hide. Scripted values are clamped into the range, so 5 in Range(0, 3) gives 2, and an empty
    // script gives 2 as well. The range must hold at least one value, since std::clamp needs its
    // bounds in order.
    int Range(int minInclusive, int maxExclusive) override {
        if (script.empty()) return maxExclusive - 1;
        int v = script.front();
        script.pop_front();
        return std::clamp(v, minInclusive, maxExclusive - 1);
    }
};

// Finishes without showing or waiting for anything, so a caller awaiting the hand goes straight
// on.
struct SilentHand final : IHelpHand {
    engine::Task<> PlaySequence(HelpHandSequence, engine::CancellationToken) override { co_return; }
};

// Gives each category one item per wave, named by type and wave number: Green and Blue with two
// waves make Green0, Green1, Blue0 and Blue1. itemsPerWave is the number of placements that brings
// the next wave and is independent of how many items a wave holds, so tests may set it below the
// category count.
ColorSortLevelConfig Level(std::string background, std::vector<ColorType> categories, int waves, int itemsPerWave) {
    ColorSortLevelConfig level;
    level.background = std::move(background);
    level.itemsPerWave = itemsPerWave;
    for (ColorType type : categories) {
        level.characters.emplace_back(type, CharacterTemplate{"c"});
        std::vector<ColorItemTemplate> items;
        for (int w = 0; w < waves; ++w) items.push_back({type, std::string(ToString(type)) + std::to_string(w)});
        level.items.emplace_back(type, std::move(items));
    }
    return level;
}

// A sorting scene without pictures: three character anchors a screen apart at the top, three item anchors
// at the bottom, items named after their templates, and the colour or size game wired on `levels`.
struct SortingFixture : MiniGameFixture {
    FakeDevice platformDevice;
    FakePointerInput pointer;
    FakeCameras cameras;
    // Built from the three fakes above, so they must be declared before it: they are then
    // constructed earlier and destroyed later.
    DragAndDropService drag{platformDevice, pointer, cameras};
    engine::RecordingHaptics haptics;
    SilentHand hand;
    ScriptedRandom random;
    ColorSortLevels levels;
    // These plain pointers refer to components that live on scene objects; the fixture does not
    // delete them.
    ColorItemMover* mover = nullptr;
    ColorItemsFactory* factory = nullptr;
    ColorItemsContainer* container = nullptr;
    ColorItemsFitter* fitter = nullptr;
    CharactersContainer* characters = nullptr;
    BackgroundController* background = nullptr;
    ColorSortLearning* learning = nullptr;
    std::unique_ptr<ColorSortMiniGameLifeCycle> game;
    // Holds the spawned items in creation order. Nothing is removed when an item is placed, so its
    // size counts spawns, while Standing tells what is left.
    std::vector<ColorItem*> created;
    // Declared after created, so it is destroyed before the list its handler writes to.
    engine::Subscription createdSub;

    // The character sits at its parent's position, and its box is small against the 6 units
    // between anchors, so a drop at one character's centre lies outside the others' boxes.
    static Character& MakeCharacter(ColorType type, engine::GameObject& parent) {
        auto& o = parent.CreateChild("Character" + std::string(ToString(type)));
        auto& trigger = o.AddComponent<engine::BoxCollider2D>(engine::Vector2{2.0f, 2.0f});
        auto& c = o.AddComponent<Character>();
        c.colorType = type;
        c.trigger = &trigger;
        return c;
    }
    // The object's name is the template's sprite text, which lets a test tell from Name() which
    // template an item came from.
    static ColorItem& MakeItem(ColorType type, const std::string& name, engine::GameObject& parent) {
        auto& o = parent.CreateChild(name);
        auto& item = o.AddComponent<ColorItem>();
        item.type = type;
        return item;
    }

    // Wires everything but does not start the game, which leaves a test room to change saves, loop
    // state and the random script before StartGame.
    explicit SortingFixture(ColorSortLevels levelList, bool sizeGame = false) : levels(std::move(levelList)) {
        mover = &scene.CreateObject("Mover").AddComponent<ColorItemMover>();
        mover->Construct(drag);
        auto& items = scene.CreateObject("Items");
        factory = &items.AddComponent<ColorItemsFactory>();
        factory->builder = [](const ColorItemTemplate& t, engine::GameObject& parent) -> ColorItem& {
            return MakeItem(t.type, t.sprite, parent);
        };
        container = &items.AddComponent<ColorItemsContainer>();
        container->Construct(*factory);
        createdSub = factory->OnCreate.Subscribe([this](ColorItem& item) { created.push_back(&item); });
        auto& fitterObject = scene.CreateObject("Fitter");
        fitter = &fitterObject.AddComponent<ColorItemsFitter>();
        auto& charactersObject = scene.CreateObject("Characters");
        characters = &charactersObject.AddComponent<CharactersContainer>();
        characters->builder = [](ColorType type, const CharacterTemplate&, engine::GameObject& anchor) -> Character& {
            return MakeCharacter(type, anchor);
        };
        // The anchors stand at x -6, 0 and 6, characters at y 2 and items at y -3. Levels in these
        // tests have at most three categories, one for each anchor.
        for (int i = 0; i < 3; ++i) {
            auto& ca = charactersObject.CreateChild("CharacterAnchor" + std::to_string(i));
            ca.GetTransform().SetPosition({-6.0f + 6.0f * static_cast<float>(i), 2.0f, 0.0f});
            characters->anchors.push_back(&ca);
            auto& ia = fitterObject.CreateChild("ItemAnchor" + std::to_string(i));
            ia.GetTransform().SetPosition({-6.0f + 6.0f * static_cast<float>(i), -3.0f, 0.0f});
            fitter->anchors.push_back(&ia);
        }
        background = &scene.CreateObject("Background").AddComponent<BackgroundController>();
        auto& learningObject = scene.CreateObject("Learning");
        learning = &learningObject.AddComponent<ColorSortLearning>();
        learning->Construct(saves, hand, sounds);
        // A short duration helps the tutorial finish well within the 10 seconds that StartGame
        // allows.
        learning->helpHandShowDuration = 0.1f;
        // These items are made directly and not through the factory, so they do not enter created
        // and Standing does not count them. Red is the one that matches the tutorial's single
        // character.
        learning->colorItems = {&MakeItem(ColorType::Blue, "TutorialBlue", learningObject),
                                &MakeItem(ColorType::Red, "TutorialRed", learningObject)};
        learning->characters = {&MakeCharacter(ColorType::Red, learningObject)};
        for (auto* item : learning->colorItems) item->GetGameObject().SetActive(false);
        learning->characters[0]->GetGameObject().SetActive(false);
        // Both classes take the same arguments and are held through the base pointer, so the tests
        // drive either game with the same calls.
        auto make = [&]() -> std::unique_ptr<ColorSortMiniGameLifeCycle> {
            if (sizeGame) {
                return std::make_unique<SizeSortMiniGameLifeCycle>(machine, giveFive, *mover, *container, *fitter,
                                                                   *characters, *background, sounds, haptics, loop,
                                                                   analytics, transition, *learning, levels, random);
            }
            return std::make_unique<ColorSortMiniGameLifeCycle>(machine, giveFive, *mover, *container, *fitter,
                                                                *characters, *background, sounds, haptics, loop,
                                                                analytics, transition, *learning, levels, random);
        };
        game = make();
        drag.Initialize();
    }
    // The game is disposed first, while the drag service given to its mover is still running. This
    // also happens when a failed ASSERT leaves the test early.
    ~SortingFixture() {
        game->Dispose();
        drag.Dispose();
    }

    // Started as the scene container starts it, past the tutorial and into the first level.
    void StartGame() {
        // The first characters in the container mark the end of the tutorial, whose own character
        // is not added there. A failed ASSERT returns from this helper alone; the calling test
        // carries on.
        game->Initialize();
        ASSERT_TRUE(host.RunUntil([&] { return characters->Count() > 0; }, 10.0));
    }

    // An accepted item stays active until its fade is over, so one still in flight is listed too.
    // Callers that loop until this is empty rely on DropAt's settle time to avoid dropping the
    // same item twice.
    std::vector<ColorItem*> Standing() const {
        std::vector<ColorItem*> out;
        for (auto* item : created) {
            if (item->GetGameObject().ActiveSelf()) out.push_back(item);
        }
        return out;
    }
    // When two waves overlap, the earlier item of the type is returned; null means that none is
    // standing.
    ColorItem* StandingOf(ColorType type) const {
        for (auto* item : Standing()) {
            if (item->Type() == type) return item;
        }
        return nullptr;
    }
    // A press on the item, and the finger lifted so that the item lands on `at`; returns once a drop's
    // feedback is over (0.9 s, which covers a refusal).
    void DropAt(ColorItem& item, engine::Vector3 at, double settle = 0.9) {
        // The press goes straight to the item, so no touch has to hit it first.
        item.OnPointerDown({});
        // The item is held at an offset from the finger, so the offset is taken off the target
        // before scaling to screen units at 100 per world unit. With a zero offset, (6, 2) would
        // become (600, 200).
        engine::Vector3 finger = (at - DragAndDropService::FingerOffset) * 100.0f;
        pointer.Set(TouchPhase::Ended, finger.x, finger.y);
        // The lifted state stays for two frames so that the drag service can see it, then is
        // cleared before the next press.
        host.RunFrames(2);
        pointer.Clear();
        host.RunFor(settle);
    }
    // The centre of the character's box is the target, so this counts as a right drop whether or
    // not a refusal came before.
    void DropOnOwnCharacter(ColorItem& item, double settle = 0.9) {
        DropAt(item, characters->Get(item.Type()).GetTransform().Position(), settle);
    }
    // Counts since the start of the game, tutorial included, unless the test clears sounds.played.
    long Sounds(const std::string& name) const {
        return std::count_if(sounds.played.begin(), sounds.played.end(), [&](const auto& p) { return p.name == name; });
    }
};

}  // namespace

// The level file keeps each level's categories in the order they were written, not in their value order,
// and refuses what the game cannot play.
TEST(ColorSortLevelsFile, KeepsTheAuthoredOrderAndRefusesUnplayableLevels) {
    // Green has a character but no items, and the level is still accepted. The totals therefore
    // come from two categories with two items each, which makes 4.
    auto levels = ColorSortLevelsFile::Parse(R"({"levels": [{"background": "b", "itemsPerWave": 2,
        "characters": {"Red": {"sprite": "r"}, "Blue": {"sprite": "u"}, "Green": {"sprite": "g"}},
        "items": {"Red": [{"sprite": "r0"}, {"sprite": "r1"}], "Blue": [{"sprite": "u0"}, {"sprite": "u1"}]}}]})");
    ASSERT_EQ(levels.size(), 1u);
    const auto& level = levels[0];
    std::vector<ColorType> order;
    for (const auto& c : level.characters) order.push_back(c.first);
    EXPECT_EQ(order, (std::vector<ColorType>{ColorType::Red, ColorType::Blue, ColorType::Green}));
    EXPECT_EQ(level.items[1].first, ColorType::Blue);
    EXPECT_EQ(level.items[1].second[1].sprite, "u1");
    EXPECT_EQ(level.items[1].second[1].type, ColorType::Blue);
    EXPECT_EQ(level.ItemsPerColor(), 2);
    EXPECT_EQ(level.TotalItems(), 4);
    EXPECT_EQ(level.itemsPerWave, 2);

    // The texts hold, in turn, no levels, the colour name Pink, a zero itemsPerWave, two Red items
    // against one Blue, Blue items without a Blue character, and no background.
    const char* bad[] = {
        R"({"levels": []})",
        R"({"levels": [{"background": "b", "characters": {"Pink": {"sprite": "p"}}, "items": {}}]})",
        R"({"levels": [{"background": "b", "itemsPerWave": 0, "characters": {}, "items": {}}]})",
        R"({"levels": [{"background": "b", "characters": {"Red": {"sprite": "r"}, "Blue": {"sprite": "u"}},
            "items": {"Red": [{"sprite": "r0"}, {"sprite": "r1"}], "Blue": [{"sprite": "u0"}]}}]})",
        R"({"levels": [{"background": "b", "characters": {"Red": {"sprite": "r"}},
            "items": {"Red": [{"sprite": "r0"}], "Blue": [{"sprite": "u0"}]}}]})",
        R"({"levels": [{"characters": {}, "items": {}}]})",
    };
    for (const char* text : bad) EXPECT_THROW(ColorSortLevelsFile::Parse(text), std::invalid_argument) << text;
}

// The tutorial plays at every start, then level 0 spawns its characters at the anchors and its first wave
// of one item per category, both in the authored order (the shuffle here leaves the order as it is).
TEST(ColorSortGame, SpawnsCharactersAndWavesInTheAuthoredOrder) {
    SortingFixture f({Level("bg0", {ColorType::Green, ColorType::Orange, ColorType::Blue}, 2, 3)});
    // Must be saved before the start; otherwise the tutorial would run on a first visit anyway and
    // the sound count would prove nothing.
    f.saves.Save(MiniGameLearning::FlagKey(MiniGameNames::ColorSort), true);
    f.StartGame();
    EXPECT_EQ(f.Sounds("SmallWin"), 1) << "the tutorial's demonstration ran although its flag was set";
    EXPECT_FALSE(f.learning->colorItems[1]->GetGameObject().ActiveSelf());
    ColorType expected[] = {ColorType::Green, ColorType::Orange, ColorType::Blue};
    for (int i = 0; i < 3; ++i) {
        // Comparing parents shows which anchor was used, which holds even if a position is
        // animated.
        auto& anchor = f.characters->anchors[static_cast<size_t>(i)]->GetTransform();
        EXPECT_EQ(f.characters->Get(expected[i]).GetTransform().Parent(), &anchor);
        auto& slot = f.fitter->anchors[static_cast<size_t>(i)]->GetTransform();
        ASSERT_EQ(f.created[static_cast<size_t>(i)]->GetTransform().Parent(), &slot);
        // The suffix 0 marks the first wave, as in Green0; an item of the second wave would be
        // Green1.
        EXPECT_EQ(f.created[static_cast<size_t>(i)]->Name(), std::string(ToString(expected[i])) + "0");
    }
    EXPECT_EQ(f.created.size(), 3u);
    // The index has already moved past the wave just spawned, so it equals the number of waves out
    // so far.
    EXPECT_EQ(f.game->WaveIndex(), 1);
}

// Drops judged with the game-wide leniency: a refused drop is always followed by an accepted one, whatever
// item it is and wherever it lands, and only the box of the item's own character counts.
TEST(ColorSortGame, AfterARefusedDropTheNextDropIsAcceptedAnywhere) {
    enum Where { Own, Other, Empty };
    struct Drop {
        ColorType item;
        Where where;
        bool accepted;
    };
    // The drops of a case run in one game, since the verdict on a drop depends on the one before
    // it.
    struct Case {
        const char* name;
        std::vector<Drop> drops;
    };
    const Case cases[] = {
        {"a refused drop, then another item beside everything",
         {{ColorType::Red, Empty, false}, {ColorType::Blue, Empty, true}}},
        {"another character's box counts as outside", {{ColorType::Red, Other, false}, {ColorType::Red, Other, true}}},
        {"never two refusals in a row",
         {{ColorType::Red, Empty, false}, {ColorType::Red, Empty, true}, {ColorType::Blue, Other, false},
          {ColorType::Green, Empty, true}}},
        {"a right drop re-arms the refusal",
         {{ColorType::Red, Empty, false}, {ColorType::Blue, Own, true}, {ColorType::Green, Other, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case starts with no refusal remembered. No case has more than two
        // accepted drops, so the second wave, due at three, does not appear and each type has one
        // item at most.
        SortingFixture f({Level("bg", {ColorType::Red, ColorType::Blue, ColorType::Green}, 2, 3)});
        f.StartGame();
        f.sounds.played.clear();
        for (const auto& drop : c.drops) {
            ColorItem* item = f.StandingOf(drop.item);
            ASSERT_TRUE(item);
            // This spot is 3 units below the middle character and 2 above the middle slot, outside
            // the character boxes.
            engine::Vector3 at{0.0f, -1.0f, 0.0f};
            if (drop.where == Own) at = f.characters->Get(drop.item).GetTransform().Position();
            if (drop.where == Other) {
                ColorType other = drop.item == ColorType::Red ? ColorType::Blue : ColorType::Red;
                at = f.characters->Get(other).GetTransform().Position();
            }
            long wrongBefore = f.Sounds("wrong_answer");
            f.DropAt(*item, at);
            // Both sides are booleans: an accepted drop must leave the count as it was, and a
            // refused one must raise it.
            EXPECT_EQ(f.Sounds("wrong_answer") == wrongBefore, drop.accepted);
            EXPECT_EQ(!item->GetGameObject().ActiveSelf(), drop.accepted) << "an accepted item fades and hides";
            if (drop.accepted) {
                auto anchor = f.characters->Get(drop.item).ItemAnchor().GetTransform().Position();
                // The characters share a height and stand 6 units apart, so x alone tells which
                // one received the item.
                EXPECT_NEAR(item->GetTransform().Position().x, anchor.x, 1e-3f) << "it flew to its own character";
            } else {
                EXPECT_NEAR(item->GetTransform().Position().y, -3.0f, 1e-3f) << "it went back to its slot";
            }
        }
        // One soft tap is expected for each refusal. The third case refuses Red and then Blue, so
        // it needs two.
        long refused = std::count(f.haptics.calls.begin(), f.haptics.calls.end(), "Soft");
        EXPECT_EQ(refused, std::count_if(c.drops.begin(), c.drops.end(), [](const Drop& d) { return !d.accepted; }));
    }
}

// A wave comes each time the placed count reaches a multiple of itemsPerWave, also while items of the
// previous wave still stand; the last placement adds nothing.
TEST(ColorSortGame, SpawnsAWaveAtEachMultipleOfItemsPerWave) {
    // Three categories with itemsPerWave 2 make the threshold come before the wave is cleared:
    // after Red and Blue are placed, Green0 still stands when the second wave arrives.
    SortingFixture f({Level("bg", {ColorType::Red, ColorType::Blue, ColorType::Green}, 2, 2)});
    f.StartGame();
    f.DropOnOwnCharacter(*f.StandingOf(ColorType::Red));
    EXPECT_EQ(f.created.size(), 3u);
    f.DropOnOwnCharacter(*f.StandingOf(ColorType::Blue));
    EXPECT_EQ(f.created.size(), 6u) << "the second wave after two placements";
    EXPECT_EQ(f.game->WaveIndex(), 2);
    while (!f.Standing().empty()) f.DropOnOwnCharacter(*f.Standing().front());
    // Four and six placements are multiples of 2 as well, but each category has just two items and
    // both waves are already out.
    EXPECT_EQ(f.created.size(), 6u);
    EXPECT_EQ(f.game->PlacedCount(), 6);
}

// Outside the loop every level is played from level 0, the next one a second after the last placement, and
// the reward comes a second after the last level; a later game of the loop plays one random level.
TEST(ColorSortGame, PlaysTheLevelsInOrderOrOneRandomLevelInTheLoop) {
    struct Case {
        bool laterLoopGame;
        bool sizeGame;
        std::vector<int> expectedLevels;
    };
    // The second case changes two things at once, the loop state and the game class, so it also
    // covers the size game's reward name.
    for (const Case& c : {Case{false, false, {0, 1}}, Case{true, true, {1}}}) {
        SCOPED_TRACE(c.laterLoopGame ? "a later loop game" : "outside the loop");
        SortingFixture f({Level("bg0", {ColorType::Red, ColorType::Blue}, 1, 2),
                          Level("bg1", {ColorType::Big, ColorType::Small, ColorType::Mid}, 1, 3)},
                         c.sizeGame);
        f.loop.loopActive = c.laterLoopGame;
        f.loop.finishedCount = c.laterLoopGame ? 1 : 0;
        // In the loop this 1 picks level 1. Outside it the same script is set, yet play must still
        // begin at level 0.
        f.random.script = {1};
        f.StartGame();
        std::vector<int> played;
        for (size_t n = 0; n < c.expectedLevels.size(); ++n) {
            int level = f.game->CurrentLevel();
            played.push_back(level);
            EXPECT_EQ(f.characters->Count(), f.levels[static_cast<size_t>(level)].characters.size());
            // The accepted drop's flight and fade take half a second.
            while (!f.Standing().empty()) f.DropOnOwnCharacter(*f.Standing().front(), 0.6);
            EXPECT_EQ(f.game->CurrentLevel(), level) << "the next level waits a second";
            // Together with the 0.6 s settle, this is about 1.4 s after the last drop: the
            // one-second wait is over and the next level is up, but after the last level the
            // reward's further second is still running.
            f.host.RunFor(0.8);
        }
        EXPECT_EQ(played, c.expectedLevels);
        std::string reward = std::string("give five ") + (c.sizeGame ? "SizeSort" : "ColorSort");
        EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), reward), 0) << "the reward waits another second";
        ASSERT_TRUE(f.host.RunUntil([&] { return std::count(f.journal.begin(), f.journal.end(), reward) == 1; }, 1.2));
        // The two levels have 2 and 3 characters, so the count tells them apart.
        EXPECT_EQ(f.characters->Count(), f.levels[static_cast<size_t>(played.back())].characters.size())
            << "no further level";
    }
}

// Closing the game while it waits after a level ends the wait: no further level, no reward.
TEST(ColorSortGame, ClosingDuringTheWaitAfterALevelEndsTheGame) {
    SortingFixture f({Level("bg0", {ColorType::Red, ColorType::Blue}, 1, 2), Level("bg1", {ColorType::Green}, 1, 1)});
    f.StartGame();
    while (!f.Standing().empty()) f.DropOnOwnCharacter(*f.Standing().front());
    // The default settle puts this about 0.9 s after the last drop, still inside the one-second
    // wait. A longer settle would let the next level begin first.
    f.game->Close().Forget();
    // Three seconds outlast both the wait for a next level and the one before a reward, so
    // anything left running would show up.
    f.host.RunFor(3.0);
    EXPECT_EQ(f.game->CurrentLevel(), 0);
    EXPECT_EQ(std::count(f.journal.begin(), f.journal.end(), "give five ColorSort"), 0);
    EXPECT_TRUE(f.mover->Block()) << "nothing can be dragged in a closed game";
}
