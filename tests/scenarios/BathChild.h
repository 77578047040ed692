#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "MiniGames/Bath/BathProgressBar.h"
#include "MiniGames/Bath/Char.h"
#include "MiniGames/Bath/Combing.h"
#include "MiniGames/Bath/Curtain.h"
#include "MiniGames/Bath/Dressing.h"
#include "MiniGames/Bath/Drying.h"
#include "MiniGames/Bath/HandleItem.h"
#include "MiniGames/Bath/StartBathButton.h"
#include "MiniGames/Bath/Washing.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

struct BathRun {
    bool reachedReward = false;
    bath::BathCharacterType bathed = bath::BathCharacterType::Pomsy;
    std::string pajamas;
};

// A child bathing the character of a bath scene through the touch input: it taps a greeting character
// (when asked to), taps the start button, and for each tool presses the tray and rubs the finger over the
// character as the tool needs. Each step returns false when the game did not let it through in time.
class BathChild {
public:
    explicit BathChild(engine::TestHost& host) : host_(host), input_(host) {}

    template <typename T>
    static T* Find() {
        return engine::SceneManager::Current().FindObjectOfType<T>(true);
    }

    bool TapStartButton() {
        auto* button = Find<bath::StartBathButton>();
        if (!button) return false;
        bool shown = host_.RunUntil(
            [&] { return button->GetGameObject().ActiveInHierarchy() && button->buttonImage->GetColor().a >= 1.0f; },
            15.0);
        if (!shown) return false;
        input_.TapObject(button->Name());
        return true;
    }

    bool ChooseGreeting(const std::string& name) {
        auto* chars = Find<bath::Char>();
        if (!host_.RunUntil([] { return CurtainOpen(); }, 10.0)) return false;
        for (auto* g : chars->greetingsChars) {
            if (g->Name() != name) continue;
            input_.TapObject(name);
            return chars->SelectedGreetingsCharacter() == g;
        }
        return false;
    }

    // Waits until the tool is offered, then presses its tray's middle variant (or `variant`).
    bool PickUpTool(int variant = 1) {
        auto* tool = Find<bath::HandleItem>();
        bool offered = host_.RunUntil(
            [&] { return tool->GetGameObject().ActiveInHierarchy() && !tool->Block() && CurtainOpen(); }, 20.0);
        if (!offered) return false;
        engine::Vector3 at = tool->zoneVariants.at(static_cast<size_t>(variant)).zoneCollider->GetTransform().Position();
        input_.PressWorld(at);
        finger_ = at;
        return tool->Block();
    }

    // Holds the finger so that the tool stands on `world` for `seconds`, trembling a little as a finger does.
    void HoldToolAt(engine::Vector3 world, double seconds) {
        engine::Vector3 finger = world - DragAndDropService::FingerOffset;
        double until = host_.GetRuntime().GetTime().unscaledTime + seconds;
        int frame = 0;
        while (host_.GetRuntime().GetTime().unscaledTime < until) {
            float wobble = (frame++ % 2 == 0) ? 0.02f : -0.02f;
            input_.MoveTo(engine::InputScript::WorldToScreen({finger.x + wobble, finger.y, 0.0f}));
        }
        finger_ = finger;
    }

    void Release() { input_.Release(); }

    // Rubs the tool over each zone in turn until `done` holds (at most `limit` seconds of rubbing).
    bool Rub(const std::vector<bath::WashZone*>& zones, const std::function<bool()>& done, double perZone,
             double limit = 30.0) {
        double rubbed = 0.0;
        while (!done() && rubbed < limit) {
            for (auto* z : zones) {
                if (done()) break;
                HoldToolAt(z->GetTransform().Position(), perZone);
                rubbed += perZone;
            }
        }
        return done();
    }

    static bool CurtainOpen() {
        auto* curtain = Find<bath::Curtain>();
        auto entry = curtain && curtain->skeletonAnimation ? curtain->skeletonAnimation->GetCurrent(0) : nullptr;
        return entry && entry->AnimationName() == curtain->outName && entry->IsComplete();
    }

    static const std::vector<bath::WashZone*>& ZonesOf(const bath::Washing::CharZones& zones,
                                                       bath::BathCharacterType type) {
        for (const auto& [t, list] : zones)
            if (t == type) return list;
        static const std::vector<bath::WashZone*> none;
        return none;
    }

    // One bath in the loaded bath scene, from the greeting to the reward's request: with `greeting` the
    // child first chooses that greeting character. `atPhase(n)` runs while phase n is on screen.
    BathRun Bathe(const std::string& greeting, const std::function<bool()>& rewardAsked,
                  const std::function<void(int)>& atPhase = nullptr) {
        BathRun run;
        auto shot = [&](int phase) {
            if (atPhase) atPhase(phase);
        };
        auto* chars = Find<bath::Char>();
        auto* washing = Find<bath::Washing>();
        auto* drying = Find<bath::Drying>();
        auto* combing = Find<bath::Combing>();
        auto* dressing = Find<bath::Dressing>();
        auto* bar = Find<bath::BathProgressBar>();
        EXPECT_TRUE(chars && washing && drying && combing && dressing && bar);
        if (!chars || !washing || !drying || !combing || !dressing || !bar) return run;

        if (!greeting.empty()) {
            EXPECT_TRUE(ChooseGreeting(greeting)) << greeting;
        }
        EXPECT_TRUE(TapStartButton());
        shot(1);

        // Soaping: every zone of the bathed character, until soaping is done.
        EXPECT_TRUE(PickUpTool(0)) << "the sponge";
        if (!chars->SelectedMainChar()) return run;
        run.bathed = chars->SelectedMainChar()->CharacterType();
        const auto& zones = ZonesOf(washing->charZones, run.bathed);
        HoldToolAt(zones[0]->GetTransform().Position(), 2.6);
        shot(2);
        EXPECT_TRUE(Rub(zones, [&] { return !washing->IsWashing(); }, 2.6)) << "soaping";
        for (auto* z : zones) EXPECT_EQ(z->ShownCount(), z->BubblesCount()) << "soaped";
        Release();

        // Showering: the left half, then the right half, under the flowing shower.
        EXPECT_TRUE(PickUpTool()) << "the shower";
        HoldToolAt(zones[1]->GetTransform().Position(), 2.0);
        shot(3);
        std::vector<bath::WashZone*> halves{zones[1], zones[0]};
        EXPECT_TRUE(Rub(halves, [&] { return !washing->IsShowering() && bar->Progress() >= 1.0f; }, 5.5))
            << "showering";
        Release();
        for (auto* z : zones) EXPECT_EQ(z->ShownCount(), 0) << "rinsed off";

        // Drying: the hairdryer held over the character.
        EXPECT_TRUE(PickUpTool(2)) << "the hairdryer";
        HoldToolAt(zones[2]->GetTransform().Position(), 2.0);
        shot(4);
        EXPECT_TRUE(Rub({zones[2]}, [&] { return !drying->IsDrying(); }, 1.0)) << "drying";
        Release();

        // Combing: every zone again.
        EXPECT_TRUE(PickUpTool()) << "the comb";
        const auto& tufts = ZonesOf(combing->charZones, run.bathed);
        HoldToolAt(tufts[0]->GetTransform().Position(), 2.6);
        shot(5);
        EXPECT_TRUE(Rub(tufts, [&] { return !combing->IsCombing(); }, 2.6)) << "combing";
        Release();
        for (auto* z : tufts) EXPECT_EQ(z->ShownCount(), 0) << "combed";

        // Pajamas, picked up from the third variant and brought onto the character.
        EXPECT_TRUE(PickUpTool(2)) << "the pajamas";
        HoldToolAt(zones[2]->GetTransform().Position(), 0.3);
        EXPECT_TRUE(dressing->IsDressed());
        Release();
        host_.RunFor(1.2);
        shot(6);
        if (auto entry = chars->SelectedMainChar()->skeletonAnimation->GetCurrent(0)) run.pajamas = entry->AnimationName();

        run.reachedReward = host_.RunUntil(rewardAsked, 15.0);
        return run;
    }

    engine::InputScript& Input() { return input_; }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
    engine::Vector3 finger_{};
};

}  // namespace app::testing
