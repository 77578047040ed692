/*
 * Plays the child's part on the map for the scenario tests. The static functions read the running
 * scene and can be used without an instance; the others drive the host and send taps. A start
 * request finds a group by its activity data, turns the group into a screen index, scrolls there
 * with the arrows, taps the group and, if the group offers a choice, goes on through the
 * select-activity view. Failure comes back as false or null, in places with a test failure
 * recorded as well, so callers must check the result.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Common/CartoonNames.h"
#include "Common/MiniGameNames.h"
#include "MainMapMenu/MainMapScene.h"
#include "MainMapMenu/MenuScreen.h"
#include "MainMapMenu/ScreenInteractiveObjectsGroup.h"
#include "MainMapMenu/ScreensScroller.h"
#include "UI/Views/SelectActivity/SelectActivityView.h"
#include "UI/Views/SelectActivity/SelectMiniGameButton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

// A child on the real map: finds the group that offers what it wants, taps the arrows until that group's
// screen shows, taps the group and, where the select-activity view opens, its buttons. Every step goes
// through the input layer.
class MapChild {
public:
    // Both references are kept, so the host and the input script must outlive this object.
    MapChild(engine::TestHost& host, engine::InputScript& input) : host_(host), input_(input) {}

    static engine::Scene* Map() { return engine::SceneManager::Current().GetScene("MainMenu"); }
    static ScreensScroller* Scroller() {
        auto* map = Map();
        return map ? map->FindObjectOfType<ScreensScroller>(true) : nullptr;
    }
    // The map is loaded and its scroller has its screens.
    static bool OnTheMap() {
        auto* scroller = Scroller();
        return scroller && scroller->CurrentScreen() != nullptr;
    }

    // Gives the first clickable group whose data satisfies `offers`, or null when the map is not
    // loaded or nothing matches.
    static ScreenInteractiveObjectsGroup* FindGroup(const std::function<bool(const ActivitySelectingData&)>& offers) {
        auto* map = Map();
        if (!map) return nullptr;
        for (auto* group : map->FindObjectsOfType<ScreenInteractiveObjectsGroup>(true))
            if (group->clickable && offers(group->activityData)) return group;
        return nullptr;
    }
    static ScreenInteractiveObjectsGroup* GroupOffering(MiniGameNames game) {
        return FindGroup([game](const ActivitySelectingData& d) {
            return std::find(d.miniGames.begin(), d.miniGames.end(), game) != d.miniGames.end();
        });
    }
    // Compares for equality, so None would match a group that has no cartoon.
    static ScreenInteractiveObjectsGroup* GroupOffering(CartoonNames cartoon) {
        return FindGroup([cartoon](const ActivitySelectingData& d) { return d.cartoon == cartoon; });
    }
    static int ScreenIndexOf(const engine::GameObject& object) {
        auto* scroller = Scroller();
        if (!scroller) return -1;
        // Climbs from the object itself to the nearest MenuScreen. The result is that screen's
        // place in the scroller's list, or -1 if there is no such ancestor or the list lacks it;
        // GoToScreen refuses -1.
        for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
            auto* screen = t->GetGameObject().GetComponent<MenuScreen>();
            if (!screen) continue;
            auto it = std::find(scroller->screens.begin(), scroller->screens.end(), screen);
            return it == scroller->screens.end() ? -1 : static_cast<int>(it - scroller->screens.begin());
        }
        return -1;
    }

    // Taps the arrows, one scroll at a time, until screen `index` shows; true when it does.
    bool GoToScreen(int index) {
        auto* scroller = Scroller();
        if (!scroller || index < 0 || index >= static_cast<int>(scroller->screens.size())) return false;
        // From screen 5 to screen 2 this taps the previous arrow three times. The limit of 16
        // steps keeps a map that does not move from looping forever.
        for (int step = 0; step < 16 && scroller->CurrentScreenIndex() != index; ++step) {
            const char* arrow = scroller->CurrentScreenIndex() < index ? MainMapScene::NextButtonName
                                                                       : MainMapScene::PreviousButtonName;
            // The arrow has to be at full size and the row at rest before the tap, or the tap
            // could be lost.
            if (!host_.RunUntil([&] { return !scroller->IsScrolling() && Visible(arrow); }, 5.0)) return false;
            input_.TapObject(arrow);
            // The index is compared again once the row stands still.
            if (!host_.RunUntil([&] { return !scroller->IsScrolling(); }, 5.0)) return false;
        }
        return scroller->CurrentScreenIndex() == index;
    }

    // Goes to the group's screen and taps it.
    bool TapGroup(ScreenInteractiveObjectsGroup& group) {
        if (!GoToScreen(ScreenIndexOf(group.GetGameObject()))) return false;
        host_.RunFrames(2);
        // The point is worked out after the scroll, from where the group now stands.
        input_.Tap(engine::InputScript::ScreenPointOf(group.GetGameObject()));
        return true;
    }

    // Taps the way to `game`; true once the tap that starts it has been made (the caller waits for the game).
    bool StartGame(MiniGameNames game) {
        auto* group = GroupOffering(game);
        // Records the failure but does not stop the function, hence the null check that follows.
        EXPECT_TRUE(group) << "no map group offers " << ToString(game);
        if (!group || !TapGroup(*group)) return false;
        const auto& offer = group->activityData;
        // The group's data decides the number of taps. One game and no cartoon: the group's tap
        // was enough. Several games and no cartoon: the view opens and the game's button is
        // tapped. A cartoon and one game: "MiniGames" starts it. A cartoon and several games:
        // "MiniGames" first, then the game's button.
        if (offer.cartoon == CartoonNames::None && offer.miniGames.size() == 1) return true;
        SelectActivityView* view = OpenedView();
        if (!view) return false;
        if (offer.cartoon != CartoonNames::None) {
            if (!TapIn(*view, "MiniGames")) return false;
            if (offer.miniGames.size() == 1) return true;
            host_.RunFor(0.3);
        }
        for (auto* button : view->miniGameButtons) {
            // Inactive buttons are passed over, since a tap at their place would not reach them.
            if (button->MiniGame() != game || !button->GetGameObject().ActiveInHierarchy()) continue;
            input_.Tap(engine::InputScript::ScreenPointOf(button->GetGameObject()));
            return true;
        }
        ADD_FAILURE() << "the select-activity view lists no " << ToString(game);
        return false;
    }

    // Taps the way to `cartoon`; true once the tap that starts it has been made.
    bool StartCartoon(CartoonNames cartoon) {
        auto* group = GroupOffering(cartoon);
        EXPECT_TRUE(group) << "no map group offers " << ToString(cartoon);
        if (!group || !TapGroup(*group)) return false;
        // With no games beside the cartoon there is nothing to choose, so the group's tap has
        // already started it.
        if (group->activityData.miniGames.empty()) return true;
        SelectActivityView* view = OpenedView();
        return view && TapIn(*view, "Cartoon");
    }

private:
    static bool Visible(const char* name) {
        auto* o = engine::SceneManager::Current().FindObject(name);
        // An arrow still growing, say at scale 0.8, does not count as visible yet.
        return o && o->ActiveInHierarchy() && o->GetTransform().LocalScale().x > 0.99f;
    }

    SelectActivityView* OpenedView() {
        SelectActivityView* view = nullptr;
        bool shown = host_.RunUntil(
            [&] {
                // The condition also stores what it finds, so `view` is set once the wait
                // succeeds.
                view = engine::SceneManager::Current().FindObjectOfType<SelectActivityView>();
                return view != nullptr;
            },
            5.0);
        EXPECT_TRUE(shown) << "the select-activity view opens";
        if (!shown) return nullptr;
        // Tap points are computed from the buttons' positions, so they are taken after the growth.
        host_.RunFor(0.5);  // it grows in
        return view;
    }

    bool TapIn(SelectActivityView& view, const char* name) {
        engine::GameObject* target = nullptr;
        // A std::function because the lambda calls itself. It searches depth first and keeps the
        // first active object of that name; staying inside the view avoids objects of the same
        // name elsewhere in the scenes.
        std::function<void(engine::GameObject&)> find = [&](engine::GameObject& o) {
            if (target) return;
            if (o.Name() == name && o.ActiveInHierarchy()) target = &o;
            for (auto* child : o.GetTransform().Children()) find(child->GetGameObject());
        };
        find(view.GetGameObject());
        EXPECT_TRUE(target) << "the select-activity view has a button " << name;
        if (!target) return false;
        input_.Tap(engine::InputScript::ScreenPointOf(*target));
        return true;
    }

    engine::TestHost& host_;
    engine::InputScript& input_;
};

}  // namespace app::testing
