/*
 * Plays skeleton rigs frame by frame on a test host and checks what comes out: the tree and pose
 * of the part objects, the calls made to a visual sink, events, awaited completion, draw order and
 * logged errors. SkeletonFixture gives its tests a fresh host, registered textures and one object
 * carrying the rig from TestRig.h. The tests move time themselves by stepping the runtime, so the
 * expected numbers can be worked out from the rig's keys. The last test builds its own host and
 * plays the rigs of the content folder instead, and is skipped when that folder is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestRig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonPartRenderer.h"
#include "engine/anim/WaitForCompletion.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "BuildPaths.h"

using namespace engine;

namespace {

// Writes each call down as text in one shared list, so a comparison checks the order of calls
// across parts and kinds as well as their arguments. A call that should not have been made fails
// the comparison too.
struct RecordingSink : IAnimationVisualSink {
    std::vector<std::string> calls;
    void SetSprite(GameObject& o, const std::string& key) override { calls.push_back(o.Name() + " sprite " + key); }
    void SetColor(GameObject& o, Color c) override {
        // Alpha is rounded to a whole percent to keep float noise out of the text: 0.25 gives
        // 25.5, which the cast cuts to 25. The red, green and blue parts are not recorded.
        calls.push_back(o.Name() + " alpha " + std::to_string(static_cast<int>(c.a * 100 + 0.5f)));
    }
    void SetAlpha(GameObject& o, float a) override { calls.push_back(o.Name() + " clip alpha " + std::to_string(a)); }
    void SetSorting(GameObject& o, const std::string& layer, int order, int partOrder) override {
        calls.push_back(o.Name() + " sorting " + layer + " " + std::to_string(order) + " " + std::to_string(partOrder));
    }
};

// In-memory pictures for the test rig's sprite keys, held while the test runs.
std::vector<std::shared_ptr<Texture>> RigTextures() {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const char* key : {"Rig/body", "Rig/arm", "Rig/arm_red", "Rig/arm_closed"}) {
        textures.push_back(Texture::Create(key, 4, 4));
        TextureCache::Current().Add(textures.back());
    }
    return textures;
}

// Members are initialised in the order written and destroyed in reverse. The host must stay first,
// so that it exists before the texture cache and the scene manager are used and outlives the
// textures held here.
struct SkeletonFixture : ::testing::Test {
    TestHost host;
    std::vector<std::shared_ptr<Texture>> textures = RigTextures();
    Scene& scene = SceneManager::Current().CreateScene("Anim");
    GameObject& object = scene.CreateObject("rig");
    SkeletonAnimation& skeleton = object.AddComponent<SkeletonAnimation>(anim_test::Rig());

    // Steps of 1/8 s keep the rig's times exact.
    void Run(double seconds) {
        // The small tolerance stops a rounding error in t from adding a step. Run(0.5) takes four
        // steps, at t = 0, 0.125, 0.25 and 0.375; a length that is no multiple of 1/8 is rounded
        // up, so Run(0.3) advances 0.375.
        for (double t = 0; t < seconds - 1e-9; t += 0.125) host.GetRuntime().StepBy(0.125);
    }
};

}  // namespace

TEST_F(SkeletonFixture, PartsAreNestedChildrenPlacedInWorldUnits) {
    GameObject* body = skeleton.PartObject("body");
    GameObject* arm = skeleton.PartObject("arm");
    ASSERT_TRUE(body && arm);
    EXPECT_EQ(&body->GetTransform().Parent()->GetGameObject(), &object);
    EXPECT_EQ(arm->GetTransform().Parent(), &body->GetTransform());
    EXPECT_EQ(object.GetTransform().Find("body/arm"), &arm->GetTransform());
    // The rig places the arm at 100, 50 in pixels; at 100 pixels to a world unit that is 1.0, 0.5,
    // relative to the body.
    EXPECT_EQ(arm->GetTransform().LocalPosition(), Vector3(1.0f, 0.5f, 0.0f));

    skeleton.SetAnimation(0, "walk", true);
    Run(0.5);
    // Body at 50 px moves the arm with it.
    EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().x, 0.5f);
    // The arm's own offset of 1.0 is added to the body's 0.5, which shows that the world position
    // follows the parent.
    EXPECT_FLOAT_EQ(arm->GetTransform().Position().x, 1.5f);
}

TEST_F(SkeletonFixture, AdvancesOnScaledTimeTimesItsOwnScale) {
    auto walk = skeleton.SetAnimation(0, "walk", true);
    host.GetTime().timeScale = 0.5f;
    skeleton.SetTimeScale(0.5f);
    Run(1.0);
    // Both scales multiply: 1.0 s of steps times 0.5 for the host and 0.5 for the skeleton leaves
    // 0.25 s on the track.
    EXPECT_DOUBLE_EQ(walk->TrackTime(), 0.25);
    skeleton.SetTimeScale(0.0f);
    Run(1.0);
    EXPECT_DOUBLE_EQ(walk->TrackTime(), 0.25);
    // An inactive object does not advance.
    skeleton.SetTimeScale(1.0f);
    object.SetActive(false);
    Run(1.0);
    EXPECT_DOUBLE_EQ(walk->TrackTime(), 0.25);
}

// A character frozen mid-change (time scale 0) keeps both its track time and its mix; its current entry
// names the animation asked for last, and rewinding that entry's track and mix times restarts it at once,
// without blending from the animation before.
TEST_F(SkeletonFixture, FreezingKeepsTheMixAndTheCurrentEntryCanBeRewound) {
    skeleton.SetAnimation(0, "walk", true);
    Run(0.5);
    auto wave = skeleton.SetAnimation(0, "wave", true);
    // The test rig sets no mix times, so the mix is given on the entry itself, before the first
    // step that would use it. The next step of 0.125 then stands halfway through the 0.25.
    wave->SetMixDuration(0.25f);
    Run(0.125);
    skeleton.SetTimeScale(0.0f);
    // The blended position is read after the freeze and compared with itself a second later, so
    // the test does not depend on how the two animations are weighted.
    const float body = skeleton.PartObject("body")->GetTransform().LocalPosition().x;
    Run(1.0);
    ASSERT_EQ(skeleton.GetCurrent(0), wave);
    EXPECT_EQ(skeleton.GetCurrent(0)->AnimationName(), "wave");
    EXPECT_DOUBLE_EQ(wave->TrackTime(), 0.125);
    EXPECT_FLOAT_EQ(wave->MixTime(), 0.125f);
    EXPECT_FLOAT_EQ(skeleton.PartObject("body")->GetTransform().LocalPosition().x, body) << "halfway, and frozen";
    EXPECT_NE(wave->MixingFrom(), nullptr);

    skeleton.SetTimeScale(1.0f);
    // The mix stood at 0.125, so another 0.25 carries it past its duration of 0.25, and the entry
    // lets go of the animation it came from.
    Run(0.25);
    EXPECT_EQ(wave->MixingFrom(), nullptr) << "the mix goes on once thawed";

    // Restarting the entry on screen from its first frame, as a character replaying its loop does.
    Run(0.25);
    // The mix has already ended here, so setting its time back to zero has no earlier animation to
    // blend in again. After one step the arm must show wave's pure value: 0.125 of 0.5 s on the
    // way to 90 degrees is 22.5. Any blend with the unrotated arm would give less.
    wave->SetTrackTime(0.0);
    wave->SetMixTime(0.0f);
    Run(0.125);
    EXPECT_DOUBLE_EQ(wave->TrackTime(), 0.125);
    EXPECT_FLOAT_EQ(skeleton.PartObject("arm")->GetTransform().LocalRotation(), 22.5f);
}

// The pose of an animation set during the frame is shown that frame, before any time has passed.
TEST_F(SkeletonFixture, NewAnimationShowsItsFirstFrameAtOnce) {
    skeleton.SetAnimation(0, "wave", false);
    // A step of zero length still runs a frame. Wave keys the body at 200 pixels from time 0, so
    // 2.0 can appear without the track advancing.
    host.GetRuntime().StepBy(0.0);
    EXPECT_FLOAT_EQ(skeleton.PartObject("body")->GetTransform().LocalPosition().x, 2.0f);
}

TEST_F(SkeletonFixture, ClearTracksKeepsThePoseAndSetupPoseRestoresIt) {
    skeleton.SetAnimation(0, "walk", true);
    Run(0.5);
    skeleton.ClearTracks();
    // Time goes on after the tracks are cleared, to show that frames without a track leave the
    // body where walk put it at 0.5 s.
    Run(0.5);
    EXPECT_FLOAT_EQ(skeleton.PartObject("body")->GetTransform().LocalPosition().x, 0.5f);
    EXPECT_EQ(skeleton.GetCurrent(0), nullptr);
    // No frame is run after this call: the setup pose must reach the part objects at once.
    skeleton.SetToSetupPose();
    EXPECT_FLOAT_EQ(skeleton.PartObject("body")->GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(SkeletonFixture, AlphaSkinAndSpritesReachTheSinkOnlyWhenTheyChange) {
    auto sink = std::make_shared<RecordingSink>();
    // The layer is chosen before the sink is attached, so the first batch of calls already carries
    // it.
    skeleton.SetSortingLayer("UI");
    skeleton.SetVisualSink(sink);
    // A new sink is told the full current state: first the sorting of both parts, then sprite and
    // alpha part by part in the rig's listed order. The last two numbers of a sorting entry are
    // the rig's order, 0 here, and the part's own order, 1 for the body and 0 for the arm.
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"body sorting UI 0 1", "arm sorting UI 0 0", "body sprite Rig/body",
                                                     "body alpha 100", "arm sprite Rig/arm", "arm alpha 100"}));
    sink->calls.clear();
    skeleton.SetSkin("red");
    skeleton.SetAlpha(0.5f);
    // The red skin replaces only the arm's picture, so no body sprite is reported, while the rig's
    // alpha touches both parts. Both setters reach the sink without a frame being run.
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"arm sprite Rig/arm_red", "body alpha 50", "arm alpha 50"}));
    EXPECT_EQ(skeleton.PartSprite("arm"), "Rig/arm_red");

    sink->calls.clear();
    skeleton.SetAnimation(0, "blink", false);
    host.GetRuntime().StepBy(0.0625);  // the closed-arm key, and the body at half alpha under the rig's half alpha
    // The body's keyed 0.5 times the rig's 0.5 is 0.25. The arm stays at 50 and is therefore not
    // mentioned.
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"body alpha 25", "arm sprite Rig/arm_closed"}));
    EXPECT_FLOAT_EQ(skeleton.PartColor("body").a, 0.25f);
    sink->calls.clear();
    host.GetRuntime().StepBy(0.0625);
    // The second step lands exactly on the sprite key at 0.125. That key names Rig/arm, and it
    // wins over the red skin that is still set.
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"arm sprite Rig/arm"}));
    EXPECT_THROW(skeleton.SetSkin("blue"), std::invalid_argument);
    EXPECT_THROW(skeleton.PartSprite("leg"), std::invalid_argument);
}

TEST_F(SkeletonFixture, CustomEventsAndCompletionReachHandlersDuringFrames) {
    std::vector<std::string> seen;
    // Both handlers append to the same list, so the comparison also fixes their order relative to
    // each other: the event at the very end of walk comes before its completion.
    skeleton.State().OnEvent.Add([&](TrackEntry&, const AnimationEvent& e) { seen.push_back(e.name); });
    auto walk = skeleton.SetAnimation(0, "walk", false);
    walk->OnComplete.Add([&](TrackEntry& e) { seen.push_back("complete " + e.AnimationName()); });
    // Twice the length of walk is run, so an event or completion fired again after the end would
    // show up as an extra entry.
    host.RunFor(2.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "step", "step", "end", "complete walk"}));
    EXPECT_FLOAT_EQ(skeleton.Duration("walk"), 1.0f);
    EXPECT_EQ(skeleton.AnimationNames().back(), "idle");
}

TEST_F(SkeletonFixture, ReplacingTheRigRebuildsTheParts) {
    auto json = anim_test::RigJson();
    // Timelines and skins refer to parts by name, and a name the rig lacks fails the load.
    // Renaming the arm therefore means changing its timelines in wave and blink and emptying the
    // red skin, which also names it.
    json["parts"][1]["name"] = "paw";
    json["animations"]["wave"]["timelines"][0]["part"] = "paw";
    json["animations"]["blink"]["timelines"][0]["part"] = "paw";
    json["skins"]["red"] = nlohmann::ordered_json::object();
    skeleton.SetSkeletonData(anim_test::Rig(json));
    host.RunFrames(1);
    EXPECT_NE(skeleton.PartObject("paw"), nullptr);
    EXPECT_EQ(object.GetTransform().Find("body/arm"), nullptr);
}

TEST_F(SkeletonFixture, CompletionCanBeAwaitedAndTheWaitCancelled) {
    auto wave = skeleton.SetAnimation(0, "wave", false);
    Task<> waiting = WaitForCompletion(wave);
    Run(0.375);
    EXPECT_FALSE(waiting.IsCompleted());
    // Wave lasts 0.5 s, and 0.375 plus 0.125 reaches that exactly. The wait has to end in the very
    // frame that completes the entry.
    Run(0.125);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_NO_THROW(waiting.GetResult());
    EXPECT_TRUE(WaitForCompletion(wave).IsCompleted());  // already complete

    // Replaced before its end: only the token ends the wait.
    CancellationTokenSource cts;
    Task<> replaced = WaitForCompletion(skeleton.SetAnimation(0, "walk", false), cts.Token());
    skeleton.SetAnimation(0, "idle", true);
    // Three seconds is well past walk's length of 1 s, so an entry that kept running after being
    // replaced would have completed by now.
    Run(3.0);
    EXPECT_FALSE(replaced.IsCompleted());
    // Cancelling ends the wait inside the call, with no frame in between; the cancellation then
    // surfaces as an exception from GetResult.
    cts.Cancel();
    ASSERT_TRUE(replaced.IsCompleted());
    EXPECT_THROW(replaced.GetResult(), OperationCanceled);
}

TEST_F(SkeletonFixture, PartsDrawAsSpritesInPartOrderWithinTheRigsOrder) {
    skeleton.SetSortingLayer("UI");
    GameObject& front = scene.CreateObject("front");
    auto& other = front.AddComponent<SkeletonAnimation>(anim_test::Rig());
    other.SetSortingLayer("UI");
    other.SetSortingOrder(1);
    skeleton.SetAnimation(0, "blink", false);
    // One frame is enough to apply blink at its start, where the arm shows the closed picture and
    // the body is at half alpha.
    host.RunFrames(1);

    auto* arm = skeleton.PartObject("arm")->GetComponent<SkeletonPartRenderer>();
    auto* body = skeleton.PartObject("body")->GetComponent<SkeletonPartRenderer>();
    ASSERT_TRUE(arm && body);
    EXPECT_EQ(arm->GetSprite().Name(), "Rig/arm_closed");
    EXPECT_FLOAT_EQ(body->GetColor().a, 0.5f);
    EXPECT_EQ(body->SortingLayerName(), "UI");
    // The arm is the body's child but has the lower part order, so it draws first; the whole of the rig
    // with the lower order draws before the other.
    std::vector<std::string> drawn;
    for (auto* r : RenderSystem::Current().DrawOrder()) {
        drawn.push_back(r->GetGameObject().GetTransform().Parent()->GetGameObject().Name() + "/" + r->Name());
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"body/arm", "rig/body", "body/arm", "front/body"}));
    // Both arms have a parent called body and so read the same in the list. Comparing the pointer
    // proves that the first one belongs to the rig with the lower order.
    EXPECT_EQ(RenderSystem::Current().DrawOrder()[0], arm);
    EXPECT_THROW(skeleton.SetSortingLayer("Sky"), std::invalid_argument);
}

TEST_F(SkeletonFixture, MissingTextureIsLoggedOnceAndDrawsNothing) {
    auto json = anim_test::RigJson();
    // RigTextures registers no texture under this key, so the body's sprite cannot be found.
    json["parts"][0]["sprite"] = "Rig/none";
    skeleton.SetSkeletonData(anim_test::Rig(json));
    skeleton.SetAnimation(0, "walk", true);
    host.RunFrames(3);
    // Several frames pass while the body keeps asking for the same picture, yet the message must
    // appear exactly once.
    EXPECT_EQ(host.Logs().CountContaining("'Rig/none'"), 1u);
    EXPECT_FALSE(skeleton.PartObject("body")->GetComponent<SkeletonPartRenderer>()->GetSprite());
}

TEST(SkeletonContent, EveryRigOfTheContentFolderFindsItsSpritesAndPlays) {
    std::filesystem::path dir = std::filesystem::path(BERRYLAND_CONTENT_DIR) / "anims";
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "content not built: " << dir;
    TestHost host;
    Scene& scene = SceneManager::Current().CreateScene("Content");
    for (auto& f : std::filesystem::directory_iterator(dir)) {
        // The folder may hold other JSON as well; a top-level "rig" field is what marks a
        // skeleton.
        if (f.path().extension() != ".json" || !nlohmann::json::parse(std::ifstream(f.path())).contains("rig")) continue;
        SCOPED_TRACE(f.path().string());
        auto rig = SkeletonData::LoadFile(f.path());
        auto& skeleton = scene.CreateObject(rig->Name()).AddComponent<SkeletonAnimation>(rig);
        for (auto& name : rig->AnimationNames()) {
            skeleton.SetAnimation(0, name, false);
            // The extra 0.1 s carries the clock past the end even if the frame steps do not meet
            // the duration exactly.
            host.RunFor(rig->Duration(name) + 0.1);
            EXPECT_TRUE(skeleton.GetCurrent(0)->IsComplete()) << name;
        }
        for (auto& part : rig->Parts()) {
            EXPECT_TRUE(skeleton.PartObject(part.name)->GetComponent<SkeletonPartRenderer>()->GetSprite()) << part.name;
        }
    }
    // Checked once after all rigs have played, so an error logged by any of them fails the test.
    EXPECT_EQ(host.Logs().Count(LogLevel::Error), 0u);
}
