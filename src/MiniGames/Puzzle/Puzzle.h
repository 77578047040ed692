#pragma once
#include <random>
#include <string>
#include <vector>

#include "MiniGames/Puzzle/Characters.h"
#include "MiniGames/Puzzle/PuzzleLine.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/haptics/IHaptics.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace app {

// The puzzle board: its three lines taken together. It scrambles them at a phase start (three different
// centres, so a phase never opens solved), lines them up on one character for the opening picture, rolls
// them apart after a completion with steps that speed up together, and reports a completed character
// after a user step only. Its waits end with the board.
class Puzzle : public engine::Component {
public:
    using ConstructInject = engine::Deps<engine::IHaptics>;

    std::vector<PuzzleLine*> lines;
    std::vector<engine::GameObject*> swipeColliders;
    engine::SkeletonAnimation* frame = nullptr;
    engine::SkeletonAnimation* confetti = nullptr;
    float moveDuration = 0.45f;
    float distanceBetweenParts = 6.6f;
    std::string framePlay = "Animation";
    std::string frameIdle = "Idle";
    static constexpr double DelayBeforeRoll = 0.2;

    void Construct(engine::IHaptics& haptics) { haptics_ = &haptics; }
    void SetRandomSeed(unsigned seed) { random_.seed(seed); }

    void InitializeCharacters(const std::vector<Characters>& selectedCharacters);
    void Setup();
    void SetBlock(bool value);
    void Shuffle();
    void SwapElements0And3();
    // Runs on by itself; the caller does not wait.
    engine::Task<> ShuffleAfterComplete(bool isLearning = false);
    engine::Task<> MoveToTargetCharacter(PuzzleLine& line, Characters targetCharacter, bool moveRight);
    static Characters GetUniqueCharacter(const PuzzleLine& line, const std::vector<Characters>& excludeCharacters);
    engine::Task<> MoveInDirection(PuzzleLine& line, bool moveRight, float speedMultiplier);
    // Complete on return.
    engine::Task<> AlignLinesToSameCharacter();
    void CheckComplete();
    static float GetSpeedMultiplier(int localAttempts, int globalAttempts);
    void PlayFinal();
    void PlayIdle();
    void DisableSwipeColliders();

    int GlobalAttempts() const { return globalAttempts_; }

    engine::Event<Characters> OnCharacterCompleted;

protected:
    void OnDestroy() override;

private:
    engine::IHaptics* haptics_ = nullptr;
    int globalAttempts_ = 0;
    std::mt19937 random_{std::random_device{}()};
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
