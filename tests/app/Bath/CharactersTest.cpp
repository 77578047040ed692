/*
 * Tests the greeting and bathed characters on the real rigs. Build puts together one Char with a
 * greeting character and a bathed one for each kind; the tests tap the former and request
 * animations of the latter through Char. They watch the animation on track 0 and the tasks the
 * requests return, since a request can end by finishing, by being superseded or by the scene
 * going. The last test leaves Char out and checks the sounds and haptics raised by animation
 * events.
 */
#include <gtest/gtest.h>

#include <string>

#include "BathSceneFixture.h"
#include "MiniGames/Bath/Char.h"
#include "MiniGames/Bath/CharEventsHandler.h"
#include "MiniGames/Bath/GreetingsChar.h"
#include "engine/input/PointerEventData.h"
#include "engine/tasks/OperationCanceled.h"

using namespace app;
using namespace app::bath;
using namespace app::bath::testing;

namespace {

// A Char with a greeting character and a bathed character of each given kind, on the real rigs.
struct CharFixture : BathSceneFixture, ::testing::Test {
    // Null until Build has run; the component belongs to its scene object.
    Char* chars = nullptr;

    void Build(std::vector<BathCharacterType> kinds, bool multiple) {
        // Has to be alive while the components are added, since it ties their construction to the
        // container with the test services.
        engine::SceneManager::ConstructionScope scope(&container);
        auto& o = scene.CreateObject("Char");
        chars = &o.AddComponent<Char>();
        chars->isMultipleCharacters = multiple;
        for (auto kind : kinds) {
            // Any kind other than Beaver and Squirrel gets the Pomsy rig.
            std::string name = kind == BathCharacterType::Beaver ? "bath_beaver" : kind == BathCharacterType::Squirrel
                                                                                        ? "bath_squirrel"
                                                                                        : "bath_pomsy";
            auto& g = o.CreateChild("Greeting" + std::to_string(static_cast<int>(kind)));
            auto& greeting = g.AddComponent<GreetingsChar>();
            greeting.skeletonAnimation = &g.AddComponent<engine::SkeletonAnimation>(Rig(name));
            greeting.characterType = kind;
            greeting.lightObject = &g.CreateChild("Light");
            // Starts dark, so a light found on later was switched on by a choice.
            greeting.lightObject->SetActive(false);
            // The order of `kinds` becomes the order of this list, so the tests find a character
            // by its place in the call to Build.
            chars->greetingsChars.push_back(&greeting);
            auto& root = o.CreateChild("Bathed" + std::to_string(static_cast<int>(kind)));
            auto& rig = root.CreateChild("Rig");
            chars->skeletonAnimationMainChars.push_back(
                {&rig.AddComponent<engine::SkeletonAnimation>(Rig(name)), &rig, kind});
        }
        // Runs only after all fields are set. A character chosen in advance is already in place
        // when Build returns.
        host.RunFrames(1);
    }

    std::string Current() const {
        // An empty track gives an empty name, so a comparison fails cleanly instead of reading
        // through null.
        auto entry = chars->SelectedMainChar()->skeletonAnimation->GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    }

    // Calls the handler directly, without pointer input or hit testing, so only the rules of the
    // choice are under test.
    static void Tap(GreetingsChar& g) { g.OnPointerClick(engine::PointerEventData{}); }
};

}  // namespace

// A newer request on the bathed character ends the older wait without error; a cycle stops for good.
TEST_F(CharFixture, ANewerRequestSupersedesTheOlderOne) {
    Build({BathCharacterType::Pomsy}, false);
    chars->SetTimeScale(true);
    chars->ActiveMainChar(true);
    ASSERT_NE(chars->SelectedMainChar(), nullptr);

    auto cycle = chars->PlayMudLoop();
    EXPECT_EQ(Current(), "Mud_loop_1");
    // Runs just past the end of the first animation. The scripted random source takes the lowest
    // value, which is why the next animation can be named.
    host.RunFor(chars->SelectedMainChar()->skeletonAnimation->Duration("Mud_loop_1") + 0.1);
    EXPECT_EQ(Current(), "Mud_loop_2") << "the cycle goes on with a random one of its list";
    EXPECT_FALSE(cycle.IsCompleted());

    auto single = chars->PlayShowerEndStart();
    // No frame has run since the new request, so the older wait is ended within the call itself.
    ASSERT_TRUE(cycle.IsCompleted());
    // Being superseded is a normal end: the awaiting code goes on without an exception, unlike at
    // the end of this test, where the scene goes.
    EXPECT_NO_THROW(cycle.GetResult());
    EXPECT_EQ(Current(), "ShowerEND_start");
    auto newer = chars->PlayHairdryerLoop();
    ASSERT_TRUE(single.IsCompleted()) << "superseded before its end";
    EXPECT_NO_THROW(single.GetResult());
    host.RunFor(5.0);
    EXPECT_EQ(Current(), "Hairdryer_loop") << "the stopped cycle requests nothing more";
    EXPECT_TRUE(newer.IsCompleted()) << "a looped request completes at the end of its first loop";

    auto last = chars->PlayFluffyEnd();
    // The objects go with the scene, so neither `chars` nor `scene` is used after this line; only
    // the task is still looked at.
    engine::SceneManager::Current().UnloadScene(scene.Name()).Forget();
    host.RunFrames(2);
    ASSERT_TRUE(last.IsCompleted());
    EXPECT_THROW(last.GetResult(), engine::OperationCanceled) << "the scene going ends the wait as cancelled";
}

// Follows the mix times on track 0: 0 for the wet cycle, 0.2 for the Pomsy's fluffy loop and 0 for
// the Beaver's. The Pomsy is selected at first although the Beaver stands before it in the list.
TEST_F(CharFixture, WetCycleIsLeftAloneAndTheBeaverFluffsWithoutMix) {
    Build({BathCharacterType::Beaver, BathCharacterType::Pomsy}, false);
    chars->SetTimeScale(true);
    chars->ActiveMainChar(true);
    EXPECT_EQ(chars->SelectedCharacterType(), BathCharacterType::Pomsy);
    chars->PlayWetLoop().Forget();
    host.RunFor(0.5);
    // Kept to compare its identity later: a restart would put a different entry on the track, even
    // with the same animation name.
    auto entry = chars->SelectedMainChar()->skeletonAnimation->GetCurrent(0);
    EXPECT_FLOAT_EQ(entry->MixDuration(), 0.0f) << "the wet cycle has no mix";
    auto again = chars->PlayWetLoop();
    // A repeated request finishes at once and doesn't wait for the running cycle.
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(chars->SelectedMainChar()->skeletonAnimation->GetCurrent(0), entry) << "not restarted";
    chars->PlayFluffyLoop().Forget();
    EXPECT_FLOAT_EQ(chars->SelectedMainChar()->skeletonAnimation->GetCurrent(0)->MixDuration(), 0.2f);

    // The Beaver, chosen by a tap, fluffs without mix.
    Tap(*chars->greetingsChars[0]);
    chars->ActiveMainChar(true);
    EXPECT_EQ(chars->SelectedCharacterType(), BathCharacterType::Beaver);
    chars->PlayFluffyLoop().Forget();
    EXPECT_FLOAT_EQ(chars->SelectedMainChar()->skeletonAnimation->GetCurrent(0)->MixDuration(), 0.0f);
}

TEST_F(CharFixture, GreetingChoiceRules) {
    // The order fixes the indices used below: 0 Beaver, 1 Squirrel, 2 Pomsy.
    Build({BathCharacterType::Beaver, BathCharacterType::Squirrel, BathCharacterType::Pomsy}, true);
    auto& beaver = *chars->greetingsChars[0];
    auto& squirrel = *chars->greetingsChars[1];
    EXPECT_EQ(chars->SelectedGreetingsCharacter(), &squirrel) << "chosen in advance with several characters";
    EXPECT_TRUE(squirrel.lightObject->ActiveSelf());
    EXPECT_FLOAT_EQ(squirrel.skeletonAnimation->TimeScale(), 0.0f) << "frozen until the first phase";

    Tap(beaver);
    EXPECT_EQ(chars->SelectedGreetingsCharacter(), &beaver);
    EXPECT_FALSE(squirrel.lightObject->ActiveSelf());
    EXPECT_EQ(beaver.skeletonAnimation->GetCurrent(0)->AnimationName(), "Greeting_action");
    // Accepted right after the Beaver's choice, because the 2 s pause belongs to each character:
    // the Squirrel hasn't been tapped yet, while the Beaver's next tap comes too soon.
    Tap(squirrel);
    EXPECT_EQ(chars->SelectedGreetingsCharacter(), &squirrel);
    Tap(beaver);
    EXPECT_EQ(chars->SelectedGreetingsCharacter(), &squirrel) << "2 s after its own choice";
    host.RunFor(2.1);
    Tap(beaver);
    EXPECT_EQ(chars->SelectedGreetingsCharacter(), &beaver);
    chars->BlockGreetingsChars();
    // Waits the pause out once more, so the refusal that follows can only come from the block.
    host.RunFor(2.1);
    Tap(squirrel);
    EXPECT_EQ(chars->SelectedGreetingsCharacter(), &beaver) << "no choice after the start button";
    EXPECT_TRUE(beaver.lightObject->ActiveSelf());
}

// The rigs' events become sounds and taps: the shine once per character, the greeting voice by kind.
TEST_F(CharFixture, AnimationEventsPlayTheirSounds) {
    // Build isn't used here and `chars` stays null: one rig with its event handler is enough.
    engine::SkeletonAnimation* rig = nullptr;
    {
        engine::SceneManager::ConstructionScope scope(&container);
        auto& o = scene.CreateObject("Squirrel");
        rig = &o.AddComponent<engine::SkeletonAnimation>(Rig("bath_squirrel"));
        // The kind is set before the first frame runs; it decides which voice the greeting event
        // plays.
        o.AddComponent<CharEventsHandler>().characterType = BathCharacterType::Squirrel;
    }
    host.RunFrames(1);
    auto& skeleton = *rig;
    skeleton.SetAnimation(0, "Greeting_action", false);
    host.RunFor(1.5);
    skeleton.SetAnimation(0, "Shiny_loop_1", true);
    // The animation loops, so its shine event can come round again, yet the sound is expected
    // once.
    host.RunFor(5.0);
    skeleton.SetAnimation(0, "Pajama_start_2", false);
    host.RunFor(1.2);
    host.RunFrames(3);
    EXPECT_EQ(Played(AudioName::BathSquirrelHey), 1);
    EXPECT_EQ(Played(AudioName::BathShine), 1) << "once, however often the event comes";
    EXPECT_EQ(Played(AudioName::BathWohoo), 1);
    // The three animations together give exactly two light taps.
    EXPECT_EQ(haptics->calls, (std::vector<std::string>{"Light", "Light"}));
}
