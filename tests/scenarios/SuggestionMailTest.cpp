#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <string>

#include "MainMapMenu/Screens/SevenScreen/SevenMenuUI.h"
#include "MapChild.h"
#include "MapScenario.h"
#include "Services/FirebaseServices/FirebaseRemoteConfigsService.h"
#include "UI/Views/ParentalGate/ParentalGateView.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "support/Screenshot.h"

using namespace app;
using namespace app::testing;

// A parent on the map's last screen: types an idea, sends it, answers the gate, and the mail application gets
// the whole mail; coming back to the app shows the first screen again.
TEST_F(MapScenario, AnIdeaTypedOnTheLastScreenReachesTheMailApplicationAndTheMapStartsOverAfterIt) {
    MapChild child(host, input);
    ASSERT_TRUE(host.RunUntil(MapChild::OnTheMap, 5.0));
    ScreensScroller& scroller = *MapChild::Scroller();
    ASSERT_TRUE(child.GoToScreen(static_cast<int>(scroller.screens.size()) - 1));
    auto* box = MapChild::Map()->FindObjectOfType<SevenMenuUI>();
    ASSERT_NE(box, nullptr) << "the last screen holds the suggestion box";
    host.RunFor(0.8);  // it grows in

    input.TapObject("TextInputField");
    ASSERT_TRUE(box->textInputField->IsFocused());
    input.Type("More frogs & bees?");
    {
        // A look at the box on its board, in screenshots/ of the build folder.
        engine::SurfacePtr shot = testsupport::DrawFrames(960, 540, [&] { host.RunFrames(1); });
        testsupport::SaveScreenshot(shot.get(), "SuggestionScreen");
    }
    input.TapObject("SendButton");

    ParentalGateView* gate = nullptr;
    ASSERT_TRUE(host.RunUntil([&] { return (gate = Scenes().FindObjectOfType<ParentalGateView>()) != nullptr; }, 3.0));
    host.RunFor(0.5);  // the gate grows in
    auto* right = gate->answerButtons.at(gate->Question().rightIndex);
    input.Tap(engine::InputScript::ScreenPointOf(right->GetGameObject()));
    ASSERT_TRUE(host.RunUntil([&] { return fakes.device->openedUrls.size() == 1; }, 3.0));
    // The scenario's language tables give each term back as it is.
    EXPECT_EQ(fakes.device->openedUrls[0],
              "mailto:" + application.Resolve<FirebaseRemoteConfigsService>().GetSupportLink() +
                  "?subject=UserSuggestions"
                  "&body=More%20frogs%20%26%20bees%3F%0A%0A%0A1.2.3%0ATest%20Model%0ATest%20OS");
    EXPECT_TRUE(scroller.CurrentScreenIsLast());

    // The mail application had the screen; the app comes back to the front.
    fakes.device->FocusChanged.Raise(false);
    host.RunFrames(2);
    fakes.device->FocusChanged.Raise(true);
    ASSERT_TRUE(host.RunUntil([&] { return scroller.CurrentScreenIndex() == 0 && !scroller.IsScrolling(); }, 2.0));
    EXPECT_FALSE(box->GetGameObject().ActiveInHierarchy());
}
