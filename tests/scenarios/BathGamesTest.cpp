#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BathChild.h"
#include "GiveFiveWatch.h"
#include "MapScenario.h"
#include "RecordedEvents.h"
#include "MiniGames/Bath/Combing.h"
#include "MiniGames/Bath/Dressing.h"
#include "MiniGames/Bath/Drying.h"
#include "Services/Audio/SoundClipsFactory.h"
#include "engine/scene/SceneManager.h"

using namespace app;
using namespace app::testing;

namespace {

struct BathRun {
    bool reachedReward = false;
    bath::BathCharacterType bathed = bath::BathCharacterType::Pomsy;
    std::string pajamas;
};

// One bath from the map to the reward, as a child plays it: in Bath2 the child first chooses `greeting`.
BathRun Bathe(engine::TestHost& host, MiniGameNames game, const std::string& greeting,
              GiveFiveWatch& giveFive, std::function<bool(MiniGameNames)> start) {
    BathRun run;
    size_t rewards = giveFive.shown.size();
    if (!start(game)) return run;
    BathChild child(host);
    auto* chars = BathChild::Find<bath::Char>();
    auto* tool = BathChild::Find<bath::HandleItem>();
    auto* washing = BathChild::Find<bath::Washing>();
    auto* drying = BathChild::Find<bath::Drying>();
    auto* combing = BathChild::Find<bath::Combing>();
    auto* dressing = BathChild::Find<bath::Dressing>();
    auto* bar = BathChild::Find<bath::BathProgressBar>();
    EXPECT_TRUE(chars && tool && washing && drying && combing && dressing && bar);
    if (!chars || !tool || !washing || !drying || !combing || !dressing || !bar) return run;

    if (!greeting.empty()) {
        EXPECT_TRUE(child.ChooseGreeting(greeting)) << greeting;
    }
    EXPECT_TRUE(child.TapStartButton());

    // Soaping: every zone of the bathed character, until the bar is full.
    EXPECT_TRUE(child.PickUpTool(0)) << "the sponge";
    if (!chars->SelectedMainChar()) return run;
    run.bathed = chars->SelectedMainChar()->CharacterType();
    const auto& zones = BathChild::ZonesOf(washing->charZones, run.bathed);
    EXPECT_TRUE(child.Rub(zones, [&] { return !washing->IsWashing(); }, 2.6)) << "soaping";
    for (auto* z : zones) EXPECT_EQ(z->ShownCount(), z->BubblesCount()) << "soaped";
    child.Release();

    // Showering: the left half, then the right half, under the flowing shower.
    EXPECT_TRUE(child.PickUpTool()) << "the shower";
    std::vector<bath::WashZone*> halves{zones[1], zones[0]};
    EXPECT_TRUE(child.Rub(halves, [&] { return !washing->IsShowering() && bar->Progress() >= 1.0f; }, 5.5))
        << "showering";
    child.Release();
    for (auto* z : zones) EXPECT_EQ(z->ShownCount(), 0) << "rinsed off";

    // Drying: the hairdryer held over the character.
    EXPECT_TRUE(child.PickUpTool(2)) << "the hairdryer";
    EXPECT_TRUE(child.Rub({zones[2]}, [&] { return !drying->IsDrying(); }, 1.0)) << "drying";
    child.Release();

    // Combing: every zone again.
    EXPECT_TRUE(child.PickUpTool()) << "the comb";
    const auto& tufts = BathChild::ZonesOf(combing->charZones, run.bathed);
    EXPECT_TRUE(child.Rub(tufts, [&] { return !combing->IsCombing(); }, 2.6)) << "combing";
    child.Release();
    for (auto* z : tufts) EXPECT_EQ(z->ShownCount(), 0) << "combed";

    // Pajamas, picked up from the third variant and brought onto the character.
    EXPECT_TRUE(child.PickUpTool(2)) << "the pajamas";
    child.HoldToolAt(zones[2]->GetTransform().Position(), 0.3);
    EXPECT_TRUE(dressing->IsDressed());
    child.Release();
    host.RunFor(1.2);
    if (auto entry = chars->SelectedMainChar()->skeletonAnimation->GetCurrent(0)) run.pajamas = entry->AnimationName();

    run.reachedReward = host.RunUntil([&] { return giveFive.shown.size() > rewards; }, 15.0);
    return run;
}

}  // namespace

// A child bathes Pomsy in Bath through the six phases to the reward, then bathes the Raccoon of its choice
// in Bath2; the sound objects the first bath took serve the second one too.
TEST_F(MapScenario, BatheThroughEveryPhaseInBothEntries) {
    GiveFiveWatch giveFive(application);
    auto start = [this](MiniGameNames game) { return StartGame(game); };

    BathRun first = Bathe(host, MiniGameNames::Bath, "", giveFive, start);
    ASSERT_TRUE(first.reachedReward);
    EXPECT_EQ(first.bathed, bath::BathCharacterType::Pomsy);
    EXPECT_EQ(first.pajamas, "Pajama_loop_3");
    EXPECT_EQ(giveFive.shown.back(), MiniGameNames::Bath);
    ASSERT_TRUE(LeaveThroughTheReward(SceneOf(MiniGameNames::Bath)));
    EXPECT_TRUE(ReportedDone(*fakes.events, "Bath"));
    host.RunFor(2.0);
    size_t poolAfterOne = application.Resolve<SoundClipsFactory>().Pool().size();

    BathRun second = Bathe(host, MiniGameNames::Bath2, "GreetingsRaccoon", giveFive, start);
    ASSERT_TRUE(second.reachedReward);
    EXPECT_EQ(second.bathed, bath::BathCharacterType::Raccoon);
    EXPECT_EQ(giveFive.shown.back(), MiniGameNames::Bath2);
    ASSERT_TRUE(LeaveThroughTheReward(SceneOf(MiniGameNames::Bath2)));
    EXPECT_TRUE(ReportedDone(*fakes.events, "Bath2"));
    host.RunFor(2.0);
    EXPECT_EQ(application.Resolve<SoundClipsFactory>().Pool().size(), poolAfterOne);
}
