/*
 * Drives the suggestion box on the last map screen with typed texts, taps, parental gate answers
 * and focus changes, then checks the box's look, the URLs the device was asked to open and the
 * screen the map stands on. The fixture builds a row of four screens by hand and binds the
 * services before the special screen is built and installed. A text travels from the input field
 * through the send button to the gate; a right answer opens a mail, and only the next return of
 * focus moves the scroller to screen 0. The checks depend on host time, so the waits between steps
 * are part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MainMapMenu/MenuScreen.h"
#include "MainMapMenu/Screens/SevenScreen/SevenMenuScreen.h"
#include "MainMapMenu/Screens/SevenScreen/SevenMenuUI.h"
#include "MainMapMenu/Screens/SevenScreen/SuggestionScreenContent.h"
#include "MainMapMenu/ScreensScroller.h"
#include "UI/Views/ParentalGate/ParentalGateInject.h"
#include "UI/Views/ParentalGate/ParentalGateView.h"
#include "app/ViewsAll/ViewsFixture.h"
#include "engine/cloud/ScriptedRemoteConfigSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace app::testing {
namespace {

constexpr const char* SupportAddress = "help@berryland.test";

// A map of three plain screens, the third a night screen, and the suggestion screen last, built as the map
// scene builds its special screens, with the project services of the box: the remote configuration (until
// a test fetches it, the built-in address), the parental gate and its view, the UI language (English).
struct SuggestionBoxTest : ViewsFixture {
    // Owned by the client below.
    engine::ScriptedRemoteConfigSource* remoteSource =
        new engine::ScriptedRemoteConfigSource(host.GetRuntime().Queue());
    // Members are initialised in the order they are declared, so remoteSource has to stay above
    // this line, which takes ownership of it. The raw pointer is kept so that a test can script
    // replies, and is valid as long as this client lives. The service further down takes the
    // client, dependencies and settings, so it must stay below all three.
    engine::RemoteConfig remoteClient{std::unique_ptr<engine::IRemoteConfigSource>(remoteSource), host.GetClock()};
    engine::DependencyCheck dependencies;
    ClipServicesSettings settings{{}, {}, SupportAddress};
    FirebaseRemoteConfigsService remoteConfig{remoteClient, dependencies, settings};
    ScreensScroller* scroller = nullptr;
    SevenMenuScreen* seven = nullptr;
    SevenMenuUI* box = nullptr;

    SuggestionBoxTest() {
        ParentalGateInject::BindParentalGate(container);
        ParentalGateInject::RegisterTemplate(Catalog());
        container.BindInstance(remoteConfig);
        Service();

        // Lives until the constructor returns, so every object made below is created with this
        // container in force.
        engine::SceneManager::ConstructionScope building(&container);
        auto& camera = scene.CreateObject("MapCamera").AddComponent<engine::Camera>();
        camera.SetOrthographicSize(5.4f);
        std::vector<MenuScreen*> screens;
        for (int i = 0; i < 3; ++i) {
            auto& screen = scene.CreateObject("Screen" + std::to_string(i)).AddComponent<MenuScreen>();
            // Only index 2 is dark. It is the direct neighbour of the suggestion screen at index
            // 3, so a single scroll covers the arrival from a night screen.
            screen.isDarkScreen = i == 2;
            screens.push_back(&screen);
        }
        engine::GameObject& last = scene.CreateObject("Screen3");
        MenuScreen& built = SuggestionScreenContent::Build(last);
        built.darkBackground = &last.CreateChild("Dark").AddComponent<engine::SpriteRenderer>();
        built.darkBackground->SetColor(engine::Color(0, 0, 0, 0));
        screens.push_back(&built);
        seven = dynamic_cast<SevenMenuScreen*>(&built);
        box = last.GetComponentInChildren<SevenMenuUI>(true);

        scroller = &scene.CreateObject("Scroller").AddComponent<ScreensScroller>();
        scroller->screens = screens;
        scroller->camera = &camera;
        container.BindInstance(*scroller);
        // Install gets nothing but the scene and the container, so the row must be complete and
        // the scroller bound before this call.
        SuggestionScreenContent::Install(scene, container);
    }

    // Moves one screen at a time and waits for each scroll to finish, because a scroll asked for
    // while another runs is dropped. From screen 0 that makes three rounds. A failed ASSERT leaves
    // only this helper, not the test that called it.
    void GoToTheLastScreen() {
        while (!scroller->CurrentScreenIsLast()) {
            auto scroll = scroller->ScrollToNext();
            ASSERT_TRUE(host.RunUntil([&] { return scroll.IsCompleted(); }, 3.0));
        }
        host.RunFor(0.7);  // the box has grown in
    }
    bool ShowsWrongBackground() const { return box->textInputBackground->GetSprite() == box->textInputFieldWrong; }
    // Replaces the whole text before tapping, whatever the state of the button: a send ignored by
    // a locked button still leaves the new text in the field.
    void Send(const std::string& text) {
        box->textInputField->SetText(text);
        Tap(*box->sendButton);
    }
    // Taps exactly one button. For a right answer it is the one at rightIndex, for a wrong one the
    // first at any other index: button 1 if rightIndex is 0, otherwise button 0. The loop stops at
    // the tap, so the gate is not read again while it closes.
    void AnswerTheGate(bool right) {
        ParentalGateView& gate = WaitForView<ParentalGateView>();
        const ParentalGateQuestion& q = gate.Question();
        for (size_t i = 0; i < gate.answerButtons.size(); ++i) {
            if ((i == q.rightIndex) == right) {
                Tap(*gate.answerButtons[i]);
                break;
            }
        }
        ASSERT_TRUE(host.RunUntil([&] { return LiveView<ParentalGateView>() == nullptr; }, 2.0));
    }
    // Plays the trip to another app and back. The 0.2 s leave room for the jump to the first
    // screen, which takes about 0.01 s.
    void RegainFocus() {
        device.FocusChanged.Raise(false);
        device.FocusChanged.Raise(true);
        host.RunFor(0.2);
    }
};

TEST_F(SuggestionBoxTest, OnlyATextWithALetterGoesToTheGateTheRestIsRefusedOnTheSpot) {
    ASSERT_NE(seven, nullptr);
    GoToTheLastScreen();
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"empty", "", false},
        {"spaces and line breaks", "  \t\n \r\n ", false},
        {"digits and punctuation", "123 !?", false},
        {"emoji only", "\U0001F353\U0001F430 \u2764\uFE0F", false},
        {"a Latin word", "idea", true},
        {"a Cyrillic word", "Привіт", true},
        {"a letter among & ? # %", "&?#%a", true},
        {"a word between line breaks", "\n\nfrog game\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.RunFor(0.7);  // the last refusal's lock and background are over
        ASSERT_FALSE(box->sendButton->Block());
        ASSERT_FALSE(ShowsWrongBackground());
        Send(c.text);
        EXPECT_EQ(box->textInputField->Text(), c.text) << "the text stays as typed";
        if (!c.accepted) {
            EXPECT_TRUE(ShowsWrongBackground());
            EXPECT_TRUE(box->sendButton->Block());
            host.RunFor(0.2);
            EXPECT_EQ(LiveView<ParentalGateView>(), nullptr) << "no gate for a refused text";
            host.RunFor(0.25);  // 0.5 s after the tap
            // The two signs of a refusal end separately: after 0.45 s of waiting the normal
            // background is back while the button is still locked, and 0.15 s later the button is
            // free too.
            EXPECT_FALSE(ShowsWrongBackground());
            EXPECT_TRUE(box->sendButton->Block());
            host.RunFor(0.15);  // 0.6 s after the tap
            EXPECT_FALSE(box->sendButton->Block());
        } else {
            EXPECT_FALSE(ShowsWrongBackground());
            EXPECT_FALSE(box->sendButton->Block());
            // A wrong answer closes the gate without opening a URL, so the next case starts with
            // no view in the way and the final check on openedUrls covers all the accepted texts.
            AnswerTheGate(false);
        }
    }
    EXPECT_TRUE(device.openedUrls.empty()) << "no gate was answered right";
}

TEST_F(SuggestionBoxTest, ARightAnswerOpensTheWholeMailAndComingBackShowsTheFirstScreen) {
    // The reply has to be in place and the fetch completed before the text is sent, since the mail
    // must go to the fetched address and not to SupportAddress.
    remoteSource->Succeed({{"SupportEmail", "ideas@berryland.test"}});
    auto fetch = remoteConfig.Setup();
    ASSERT_TRUE(host.RunUntil([&] { return fetch.IsCompleted(); }, 5.0));
    GoToTheLastScreen();
    // Sent as typed: its outer spaces, its line break and every character that means something in a URL.
    Send(" Frogs & bees? #1 at 100% =yes\nЖабка ");
    AnswerTheGate(true);
    ASSERT_EQ(device.openedUrls.size(), 1u);
    // Reserved characters must be escaped, or a bare & would end the body and a bare # the whole
    // query. So & becomes %26, # becomes %23, the line break %0A, and Ж, two bytes in UTF-8,
    // %D0%96. Three line breaks separate the text from the version, model and system lines.
    EXPECT_EQ(device.openedUrls[0],
              "mailto:ideas@berryland.test"
              "?subject=Berryland%3A%20an%20idea%20from%20a%20family"
              "&body=%20Frogs%20%26%20bees%3F%20%231%20at%20100%25%20%3Dyes%0A%D0%96%D0%B0%D0%B1%D0%BA%D0%B0%20"
              "%0A%0A%0A1.2.3%0ATest%20Model%0ATest%20OS");
    EXPECT_TRUE(scroller->CurrentScreenIsLast()) << "the map waits for the parent to come back";

    RegainFocus();
    EXPECT_EQ(scroller->CurrentScreenIndex(), 0);
    EXPECT_FALSE(box->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(seven->darkBackground->GetColor().a, 0.0f);

    // Back on the box later, an unrelated return to the app does not move the map.
    GoToTheLastScreen();
    // The return home has cleared this mark, so the focus change that follows finds no sent mail
    // and leaves the scroller on the last screen.
    EXPECT_FALSE(box->EmailSend());
    RegainFocus();
    EXPECT_TRUE(scroller->CurrentScreenIsLast());
}

TEST_F(SuggestionBoxTest, AWrongAnswerOpensNothingKeepsTheTextAndLeavesTheMapWhereItIs) {
    GoToTheLastScreen();
    Send("More puzzles");
    AnswerTheGate(false);
    EXPECT_TRUE(device.openedUrls.empty());
    EXPECT_EQ(box->textInputField->Text(), "More puzzles");
    RegainFocus();
    EXPECT_TRUE(scroller->CurrentScreenIsLast());
}

TEST_F(SuggestionBoxTest, ATapWithinTheLockOfARefusedSendIsIgnored) {
    GoToTheLastScreen();
    Send("   ");
    host.RunFor(0.3);
    Send("idea");  // a good text now, but the button is still locked
    host.RunFor(0.1);
    EXPECT_EQ(LiveView<ParentalGateView>(), nullptr);
    // This brings the waits to 0.7 s since the refusal, past its lock, but only 0.4 s since the
    // ignored tap. Had that tap restarted the lock, the third send would be ignored as well.
    host.RunFor(0.3);
    Send("idea");
    WaitForView<ParentalGateView>();
}

TEST_F(SuggestionBoxTest, ArrivingEmptiesTheBoxAndGrowsItInLeavingShrinksItAtOnce) {
    box->textInputField->SetText("left over");
    auto toNight = scroller->ScrollTo(*scroller->screens[2]);
    ASSERT_TRUE(host.RunUntil([&] { return toNight.IsCompleted(); }, 3.0));

    // From the night screen: the suggestion screen never darkens.
    auto arrive = scroller->ScrollToNext();
    // A single frame is enough to show that the box is emptied and starts growing when the scroll
    // begins, not when it ends.
    host.RunFrames(1);
    EXPECT_TRUE(box->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(box->textInputField->Text(), "");
    // An ordinary screen entered from a dark one starts with its overlay at alpha 1; this one has
    // to stay at 0 both here and after arrival.
    EXPECT_EQ(seven->darkBackground->GetColor().a, 0.0f);
    EXPECT_LT(box->GetTransform().LocalScale().x, 0.3f) << "grows from nothing";
    ASSERT_TRUE(host.RunUntil([&] { return arrive.IsCompleted(); }, 3.0));
    host.RunFor(0.6);
    EXPECT_FLOAT_EQ(box->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(seven->darkBackground->GetColor().a, 0.0f);

    auto leave = scroller->ScrollToPrevious();
    // No frame runs between the call and this check, so the shrinking and the lock must happen
    // inside ScrollToPrevious itself. The lock is released by the end of the scroll, which leaves
    // the button usable on the next visit.
    EXPECT_EQ(box->GetTransform().LocalScale().x, 0.0f);
    EXPECT_TRUE(box->sendButton->Block());
    ASSERT_TRUE(host.RunUntil([&] { return leave.IsCompleted(); }, 3.0));
    EXPECT_FALSE(box->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(box->sendButton->Block());
}

}  // namespace
}  // namespace app::testing
