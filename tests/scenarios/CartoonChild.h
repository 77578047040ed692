/*
 * Drives the cartoon scenarios by polling the loaded scenes, with no script of when things happen.
 * CartoonChild::PlayUntil repeats one step at a time: tap an answer, else play an embedded game
 * right through, else let a single frame pass. A game step ends in Finish, which waits for the
 * game's scene to unload, so the loop then carries on with the cartoon. FrameWatch works beside
 * the child and never talks to it: it hooks the render phase and samples the picture of each frame
 * the host draws meanwhile. Both keep references to the host, which must outlive them.
 */
#pragma once
// A scripted child in a cartoon: answers each question wrong once and then right, plays the embedded games
// through (the picking game by dragging every item into the bucket, the pollination game by tapping every
// flower, a game not built yet by tapping its screen) and taps the reward away. A frame watch checks, on the
// software back end's picture, that no cartoon frame lacks a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Application/Application.h"
#include "ApplicationStateMachine/AppStateMachine.h"
#include "Cartoons/Interactives/Interactive.h"
#include "Cartoons/Interactives/InteractiveDataContainer.h"
#include "Cartoons/Interactives/InteractiveTemplates.h"
#include "FrogChild.h"
#include "GiveFiveWatch.h"
#include "UI/Views/GiveFive/GiveFiveView.h"
#include "MiniGames/PickingBase/Bucket.h"
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "MiniGames/PickingBase/PickedItem.h"
#include "MiniGames/PollinationOfFlowers/Bee.h"
#include "MiniGames/PollinationOfFlowers/Flower.h"
#include "MiniGames/PollinationOfFlowers/Glade.h"
#include "MiniGames/PollinationOfFlowers/Meadow.h"
#include "MiniGames/PollinationOfFlowers/PollinationOfFlowersLearning.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SurfacePtr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

// Draws every frame with the software back end and counts the cartoon frames (Cartoon current, no change
// under way, after the first picture) that show no picture: one flat colour, or nearly so.
class FrameWatch {
public:
    FrameWatch(engine::TestHost& host, AppStateMachine& machine, int width = 192, int height = 108)
        : host_(host), machine_(machine), backend_(engine::RenderBackend::CreateSoftware(width, height)) {
        engine::RenderSystem::Current().SetBackend(backend_.get());
        // The callback captures this, so it has to be removed before the watch goes away; the
        // destructor does that first.
        phase_ = host.GetRuntime().AddPhaseCallback(engine::FramePhase::Render, 1000, [this] { Check(); });
    }
    ~FrameWatch() {
        host_.GetRuntime().RemovePhaseCallback(phase_);
        // The render system was given a raw pointer to backend_, so it is cleared here, before the
        // member is destroyed.
        engine::RenderSystem::Current().SetBackend(nullptr);
    }
    int blankFrames = 0;
    int cartoonFrames = 0;
    engine::SurfacePtr Shot() const { return engine::ToRgba(backend_->ReadPixels().get()); }

private:
    void Check() {
        bool cartoon = machine_.CurrentState() == ApplicationState::Cartoon && !machine_.IsChanging() &&
                       engine::SceneManager::Current().IsLoaded("Cartoon");
        if (!cartoon) return;
        engine::SurfacePtr shot = Shot();
        std::set<uint32_t> colours;
        // Samples a grid 32 points wide, whatever the size: at 192 by 108 the step is 6, giving 32
        // columns by 18 rows, and at 960 by 540 it is 30 with the same grid. The width must be at
        // least 32, or the step becomes 0 and the loops never advance.
        const int step = shot->w / 32;
        for (int y = step / 2; y < shot->h; y += step) {
            // The pitch is in bytes and a pixel takes four, hence the division before stepping
            // through 32-bit values.
            auto* row = static_cast<const uint32_t*>(shot->pixels) + y * (shot->pitch / 4);
            for (int x = step / 2; x < shot->w; x += step) colours.insert(row[x]);
        }
        // Up to three distinct sampled colours still count as blank; the fourth makes it a
        // picture.
        bool picture = colours.size() > 3;
        // Latches on the first picture, so the blank frames before it enter neither counter, while
        // every blank one after it counts in both.
        seen_ = seen_ || picture;
        if (!seen_) return;
        ++cartoonFrames;
        blankFrames += !picture;
    }

    engine::TestHost& host_;
    AppStateMachine& machine_;
    std::unique_ptr<engine::RenderBackend> backend_;
    engine::Runtime::PhaseId phase_ = 0;
    bool seen_ = false;
};

class CartoonChild {
public:
    CartoonChild(engine::TestHost& host, Application& application)
        : host_(host), application_(application), input_(host), giveFive_(application) {}

    std::vector<std::string> answered;  // "<Question> <Answer>", in tap order
    std::vector<std::string> games;     // the embedded games played

    // Plays until `done` holds; false when `limitSeconds` ran out first.
    bool PlayUntil(const std::function<bool()>& done, double limitSeconds) {
        // Measured in unscaled time, so a change of the game's time scale does not stretch the
        // limit.
        double end = host_.GetTime().unscaledTime + limitSeconds;
        while (!done()) {
            // The limit is checked between steps only. A game is played within one step, so a run
            // can end later than the limit.
            if (host_.GetTime().unscaledTime > end) return false;
            if (!AnswerQuestion() && !PlayGame()) host_.RunFrames(1);
        }
        return true;
    }

private:
    static engine::SceneManager& Scenes() { return engine::SceneManager::Current(); }

    // Taps an answer when a question is up and takes taps: a wrong one first, then the right one.
    bool AnswerQuestion() {
        auto* question = Scenes().FindObjectOfType<Interactive>();
        if (!question || question->IsShowingAnswer() || !question->IsPlaying()) return false;
        // One temporarily blocked button holds back the whole question; the caller then runs a
        // frame and asks again.
        for (auto* b : question->buttons)
            if (b->TempBlock()) return false;
        auto data = application_.Resolve<InteractiveDataContainer>().GetInteractive(question->interactiveName);
        std::string name(ToString(question->interactiveName));
        bool wrongGiven = wrong_.count(name) > 0;
        for (auto* b : question->buttons) {
            bool right = b->answer == data.CorrectAnswer;
            // Before a wrong answer was given, right ones are skipped; afterwards, wrong ones are.
            // For WhoEatsRaspberries the first pass taps Wolf and stores the name in wrong_, so
            // the next pass passes over the wrong buttons and taps Squirrel.
            if (b->Block() || right != wrongGiven) continue;
            input_.TapObject(InteractiveTemplates::ButtonName(b->answer));
            answered.push_back(name + " " + std::string(ToString(b->answer)));
            if (!right) wrong_.insert(name);
            return true;
        }
        return false;
    }

    bool PlayGame() {
        if (Scenes().IsLoaded("PickRaspberriesMiniGame") || Scenes().IsLoaded("PickCarrotsMiniGame")) {
            std::string scene = Scenes().IsLoaded("PickRaspberriesMiniGame") ? "PickRaspberriesMiniGame" : "PickCarrotsMiniGame";
            PickEverything(scene);
            return Finish(scene);
        }
        if (Scenes().IsLoaded("PollinationOfFlowersMiniGame")) {
            Pollinate();
            return Finish("PollinationOfFlowersMiniGame");
        }
        if (Scenes().IsLoaded("FrogMiniGame")) {
            EXPECT_TRUE(HopAcrossThePond(host_, input_));
            return Finish("FrogMiniGame");
        }
        return false;
    }

    // Records the game before waiting, so one that never hands back is still listed. A timeout is
    // reported as a test failure, yet the result stays true.
    bool Finish(const std::string& scene) {
        games.push_back(scene);
        EXPECT_TRUE(host_.RunUntil(
            [&] {
                // The reward is tapped away in the middle of the screen once it takes a tap.
                auto* view = Scenes().FindObjectOfType<GiveFiveView>();
                if (view && view->CanClose()) input_.Tap({960.0f, 540.0f});
                return !Scenes().IsLoaded(scene);
            },
            30.0))
            << scene << " did not hand back";
        return true;
    }

    // Takes the first item in container order that is active, not yet clicked and not blocked;
    // null means there is nothing to drag at this moment, not that the game is over.
    static PickedItem* NextPickable() {
        auto* c = Scenes().FindObjectOfType<ItemsContainer>();
        if (!c) return nullptr;
        for (auto* item : c->Items())
            if (item->GetGameObject().ActiveInHierarchy() && !item->IsClicked() && !item->Block()) return item;
        return nullptr;
    }

    void PickEverything(const std::string& scene) {
        // Rewards of earlier games are already in the list, so the end is a change from this
        // count: starting at 1, the loop runs until the size is no longer 1.
        size_t rewards = giveFive_.shown.size();
        int missed = 0;
        while (Scenes().IsLoaded(scene) && giveFive_.shown.size() == rewards) {
            PickedItem* item = nullptr;
            bool found = host_.RunUntil(
                [&] {
                    // Looked up afresh on each evaluation. The wait also ends when the scene
                    // unloads or a reward appears, and then item may be null, which leaves the
                    // loop below.
                    item = NextPickable();
                    return item || !Scenes().IsLoaded(scene) || giveFive_.shown.size() != rewards;
                },
                20.0);
            if (!found || !item) break;
            auto* bucket = Scenes().FindObjectOfType<Bucket>();
            input_.DragObject(item->Name(), bucket->GetTransform().Position() - DragAndDropService::FingerOffset);
            // Misses add up over the whole game and are not reset by a good drag; the twenty-first
            // one fails the test instead of looping forever.
            if (!item->IsClicked() && ++missed > 20) {
                ADD_FAILURE() << "the drags pick nothing up in " << scene;
                return;
            }
        }
    }

    void Pollinate() {
        auto* meadow = Scenes().FindObjectOfType<Meadow>();
        auto* bee = Scenes().FindObjectOfType<Bee>();
        auto* learning = Scenes().FindObjectOfType<PollinationOfFlowersLearning>();
        ASSERT_TRUE(meadow && bee && learning);
        // The flowers are left alone until the tutorial's usualFlower is active.
        ASSERT_TRUE(host_.RunUntil([&] { return learning->usualFlower->GetGameObject().ActiveSelf(); }, 20.0));
        auto& camera = engine::Camera::Main()->GetGameObject();
        for (auto* glade : meadow->glades) {
            float x = glade->GetTransform().Position().x;
            // Taps aim at objects on screen, so the camera must first come to rest within 0.001
            // units of this glade's x.
            ASSERT_TRUE(host_.RunUntil([&] { return std::abs(camera.GetTransform().Position().x - x) < 1e-3f; }, 10.0));
            for (auto* flower : glade->flowers) {
                if (flower->IsPollinated() || flower->IsTaken()) continue;
                // Waits out the bee's current flight or work, so that the taps for one flower do
                // not fall into the previous one's pollination.
                ASSERT_TRUE(host_.RunUntil([&] { return !bee->IsPollinatingNow(); }, 10.0));
                input_.TapObject(flower->Name());
                host_.RunFor(1.5);
                input_.TapObject(flower->Name());
            }
        }
    }

    engine::TestHost& host_;
    Application& application_;
    engine::InputScript input_;
    GiveFiveWatch giveFive_;
    // Names of questions already answered wrong. It lasts as long as the child, so a question met
    // again later gets the right answer at once.
    std::set<std::string> wrong_;
};

}  // namespace app::testing
