#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "MiniGames/PickingBase/Bucket.h"
#include "MiniGames/PickingBase/ItemsContainer.h"
#include "MiniGames/PickingBase/PickedItem.h"
#include "MiniGames/PollinationOfFlowers/Bee.h"
#include "MiniGames/PollinationOfFlowers/Flower.h"
#include "MiniGames/PollinationOfFlowers/Glade.h"
#include "MiniGames/PollinationOfFlowers/Meadow.h"
#include "MiniGames/Puzzle/CharacterIcon.h"
#include "MiniGames/Puzzle/Puzzle.h"
#include "MiniGames/Puzzle/PuzzleLine.h"
#include "MiniGames/Puzzle/PuzzleScene.h"
#include "MiniGames/Puzzle/PuzzleSceneContent.h"
#include "MiniGames/RaspberryTreasure/IRunnerState.h"
#include "MiniGames/RaspberryTreasure/Obstacle.h"
#include "MiniGames/RaspberryTreasure/ObstaclesMover.h"
#include "MiniGames/RaspberryTreasure/Runner.h"
#include "MiniGames/RaspberryTreasure/RunnerMoveState.h"
#include "MiniGames/SelectSide/ObjectForPlacement.h"
#include "MiniGames/SelectSide/ObjectsForPlacementContainer.h"
#include "MiniGames/SelectSide/SelectSideScene.h"
#include "Services/DragAndDrop/DragAndDropService.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/InputScript.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

// Children who play each built game to its end through the touch input, as the scenario tests need them.

// Sorts the objects of a side-sorting game by dragging each to its side.
class SortingPlayer {
public:
    explicit SortingPlayer(engine::TestHost& host) : host_(host), input_(host) {}

    static ObjectsForPlacementContainer* Container() {
        return engine::SceneManager::Current().FindObjectOfType<ObjectsForPlacementContainer>();
    }

    ObjectForPlacement* WaitForOffer() {
        ObjectForPlacement* offered = nullptr;
        host_.RunUntil(
            [&] {
                auto* c = Container();
                offered = c ? c->GetActivePlant() : nullptr;
                return offered && !offered->Block() && offered->GetGameObject().ActiveInHierarchy();
            },
            20.0);
        return offered;
    }

    // Where to lift the finger so the object lands in the middle of a side.
    static engine::Vector3 ReleasePoint(bool right) {
        float x = (SelectSideScene::ZoneInnerX + 9.6f) / 2.0f;
        return engine::Vector3{right ? x : -x, 0.0f, 0.0f} - DragAndDropService::FingerOffset;
    }

    // Returns how many of `count` offers came and were sorted; with `oneWrongDrop` the first object is
    // dropped on the wrong side once before it is sorted.
    int Sort(int count, bool oneWrongDrop) {
        int sorted = 0;
        while (sorted < count) {
            auto* offered = WaitForOffer();
            if (!offered) break;
            bool right = Container()->BelongsToRightSide(*offered);
            std::string name = offered->Name();
            if (oneWrongDrop && sorted == 0) {
                input_.DragObject(name, ReleasePoint(!right));
                host_.RunUntil([&] { return !offered->Block(); }, 10.0);
                EXPECT_TRUE(offered->IsSelected()) << name << " is offered again after the wrong drop";
            }
            input_.DragObject(name, ReleasePoint(right));
            EXPECT_FALSE(offered->IsSelected()) << name << " was not accepted";
            ++sorted;
        }
        return sorted;
    }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
};

// Drags every item of a picking game into the bucket as it becomes pickable.
class PickingPlayer {
public:
    explicit PickingPlayer(engine::TestHost& host) : host_(host), input_(host) {}

    static ItemsContainer* Container() { return engine::SceneManager::Current().FindObjectOfType<ItemsContainer>(); }

    // The next item a child can pick: on the scene, not picked, not blocked, not fading in.
    static PickedItem* NextPickable() {
        auto* c = Container();
        if (!c) return nullptr;
        for (auto* item : c->Items()) {
            if (item->GetGameObject().ActiveInHierarchy() && !item->IsClicked() && !item->Block()) return item;
        }
        return nullptr;
    }

    // Picks until `done`; returns how many items it dragged.
    int PickUntil(const std::function<bool()>& done) {
        int dragged = 0;
        auto* bucket = engine::SceneManager::Current().FindObjectOfType<Bucket>();
        if (!bucket) return 0;
        engine::Vector3 into = bucket->GetTransform().Position() - DragAndDropService::FingerOffset;
        while (!done()) {
            PickedItem* item = nullptr;
            bool found = host_.RunUntil(
                [&] {
                    item = NextPickable();
                    return item || done();
                },
                20.0);
            if (!found || !item) break;
            std::string name = item->Name();
            input_.DragObject(name, into);
            EXPECT_TRUE(item->IsClicked()) << name << " was not picked up by the drag";
            ++dragged;
        }
        return dragged;
    }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
};

// Assembles the puzzle's characters with the arrow buttons, one line after the other, each time the board is
// free, choosing the first character of the icon row not filled yet.
class PuzzlePlayer {
public:
    explicit PuzzlePlayer(engine::TestHost& host) : host_(host), input_(host) {}

    static Puzzle* Board() { return engine::SceneManager::Current().FindObjectOfType<Puzzle>(); }

    static bool IsFree() {
        auto* board = Board();
        if (!board) return false;
        for (auto* line : board->lines) {
            if (line->Block() || line->IsMovingNow()) return false;
        }
        return true;
    }

    // Free and still free a little later: the board lets the lines go for a moment before it rolls them.
    bool WaitUntilFree() {
        for (int i = 0; i < 20; ++i) {
            if (!host_.RunUntil([&] { return IsFree(); }, 20.0)) return false;
            host_.RunFor(0.4);
            if (IsFree()) return true;
        }
        return false;
    }

    static Characters NextTarget() {
        auto* content = engine::SceneManager::Current().FindObjectOfType<PuzzleSceneContent>();
        for (auto* icon : content->characterIcons) {
            if (!icon->IsFilled()) return icon->Character();
        }
        return Characters::Undefine;
    }

    static std::vector<Characters> Filled() {
        std::vector<Characters> filled;
        auto* content = engine::SceneManager::Current().FindObjectOfType<PuzzleSceneContent>();
        for (auto* icon : content->characterIcons) {
            if (icon->IsFilled()) filled.push_back(icon->Character());
        }
        return filled;
    }

    // Steps the line right until it centres the character, waiting out each step.
    void TurnTo(int i, Characters target) {
        auto& line = *Board()->lines[static_cast<size_t>(i)];
        for (int taps = 0; taps < 5 && line.CurrentCharacter() != target; ++taps) {
            input_.TapObject(PuzzleScene::ObjectName("NextButton", i));
            host_.RunUntil([&] { return !line.IsMovingNow(); }, 5.0);
        }
    }

    // Returns how many characters were completed.
    int Solve(int count) {
        int solved = 0;
        for (int tries = 0; solved < count && tries < 3 * count; ++tries) {
            if (!WaitUntilFree()) break;
            Characters target = NextTarget();
            auto* board = Board();
            int reported = 0;
            std::vector<Characters> filled = Filled();
            // Any new character counts, also one the lines happen to assemble on the way to the target.
            auto sub = board->OnCharacterCompleted.Subscribe([&](Characters c) {
                reported += std::find(filled.begin(), filled.end(), c) == filled.end();
            });
            for (int i = 0; i < 3 && reported == 0; ++i) TurnTo(i, target);
            if (reported == 0) {
                // Assembled by the board's own roll: a full turn of one line makes it count.
                for (int k = 0; k < 5 && reported == 0; ++k) {
                    input_.TapObject(PuzzleScene::ObjectName("NextButton", 0));
                    host_.RunUntil([&] { return !board->lines[0]->IsMovingNow(); }, 5.0);
                }
            }
            // A step the board took over is tried again.
            if (reported > 0) ++solved;
        }
        return solved;
    }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
};

// Taps the flowers glade by glade once the tutorial has shown the first one: each flower twice, the second
// tap while it opens, waiting for the camera to reach each glade.
class PollinationPlayer {
public:
    explicit PollinationPlayer(engine::TestHost& host) : host_(host), input_(host) {}

    // True when every flower was tapped.
    bool PollinateAll() {
        auto& scenes = engine::SceneManager::Current();
        auto* meadow = scenes.FindObjectOfType<Meadow>();
        auto* bee = scenes.FindObjectOfType<Bee>();
        if (!meadow || !bee) return false;
        for (auto* glade : meadow->glades) {
            float x = glade->GetTransform().Position().x;
            auto atGlade = [&] {
                auto* camera = engine::Camera::Main();
                return camera && std::abs(camera->GetTransform().Position().x - x) < 1e-3f;
            };
            if (!host_.RunUntil(atGlade, 20.0)) return false;
            for (auto* flower : glade->flowers) {
                if (flower->IsPollinated() || flower->IsTaken()) continue;
                if (!host_.RunUntil([&] { return !bee->IsPollinatingNow(); }, 10.0)) return false;
                input_.TapObject(flower->Name());
                EXPECT_TRUE(flower->IsTaken()) << flower->Name();
                host_.RunFor(1.5);
                input_.TapObject(flower->Name());
            }
        }
        return true;
    }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
};

// Taps once for every obstacle of a runner game, when it is 2.3 to 2.9 units ahead: far enough to be over it
// before it arrives and down again after it passed.
class JumpingPlayer {
public:
    explicit JumpingPlayer(engine::TestHost& host) : host_(host), input_(host) {}

    // Plays until `done`; returns false when `seconds` of play were not enough.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        double end = host_.GetRuntime().GetTime().time + seconds;
        while (!done()) {
            if (host_.GetRuntime().GetTime().time > end) return false;
            host_.RunFrames(1);
            auto& scenes = engine::SceneManager::Current();
            auto* runner = scenes.FindObjectOfType<Runner>();
            auto* mover = scenes.FindObjectOfType<ObstaclesMover>();
            if (!runner || !mover || !mover->Current()) continue;
            float ahead = mover->Current()->GetTransform().Position().x - runner->GetTransform().Position().x;
            // The pool hands the same obstacle out again: each run is jumped once.
            if (ahead < 0.0f) jumped_ = nullptr;
            if (runner->Blocked() || runner->CurrentState() != static_cast<IRunnerState*>(runner->moveState)) continue;
            if (ahead >= 2.3f && ahead <= 2.9f && mover->Current() != jumped_) {
                jumped_ = mover->Current();
                input_.Tap({960.0f, 540.0f});
            }
        }
        return true;
    }

private:
    engine::TestHost& host_;
    engine::InputScript input_;
    Obstacle* jumped_ = nullptr;
};

}  // namespace app::testing
