#pragma once
#include <random>
#include <string>

#include "MiniGames/ISoundPlayer.h"
#include "MiniGames/MiniGameNames.h"
#include "MiniGames/RaspberryTreasure/RunnerBlockReason.h"
#include "Services/ActivitySelecting/IRandomGenerator.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Event.h"
#include "engine/di/Deps.h"
#include "engine/haptics/IHaptics.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
}

namespace app {

class BackgroundMusic;
class IRunnerState;
class ObstaclesMover;
class ParallaxBackground;
class RaspberryTreasureGift;
class RocketBooster;
class RunnerBoostState;
class RunnerCrashState;
class RunnerInvulnerableState;
class RunnerJumpState;
class RunnerMoveState;

// The character of the runner games. After sliding in to its place it jumps on a tap (only from the move
// state; not on the canvas's untagged elements), crashes into obstacles (the world stops for the crash and
// a recovery, then goes on), collects gifts and, caught during a jump, the rocket that boosts the world for
// 8 s after 1 s. While blocked, for any reason, taps and touches have no effect. Its ride sound loops from
// Setup until the runner goes. Its animator, on the same object, plays the character and calls the
// feedback methods (Crush, Jump, landing, move_booster) from its clips.
class Runner : public engine::Component, public engine::ITriggerHandler, public engine::AnimationEventReceiver {
public:
    using ConstructInject = engine::Deps<ISoundPlayer, engine::IHaptics, IRandomGenerator>;
    static constexpr float GroundY = -0.331f;

    engine::GameObject* canvas = nullptr;
    engine::GameObject* closeMiniGameButton = nullptr;
    BackgroundMusic* backgroundMusic = nullptr;
    BackgroundMusic* rideSound = nullptr;
    engine::Animator* animator = nullptr;
    RunnerCrashState* crashState = nullptr;
    RunnerMoveState* moveState = nullptr;
    RunnerJumpState* jumpState = nullptr;
    RunnerInvulnerableState* invulnerableState = nullptr;
    RunnerBoostState* boostState = nullptr;
    std::string crashFrontAnim = "CrashFront";
    std::string crashUpAnim = "CrashUp";
    std::string jump1Anim = "Jump1", jump2Anim = "Jump2", jump3Anim = "Jump3";
    std::string move1Anim = "Start1", move2Anim = "Start2";
    std::string moveBoosterAnim = "Booster";
    std::string moveStartAnim = "Move";

    Runner();

    void Construct(ISoundPlayer& audioService, engine::IHaptics& haptics, IRandomGenerator& random) {
        audioService_ = &audioService;
        haptics_ = &haptics;
        random_ = &random;
    }

    void Setup(ObstaclesMover& obstaclesMover, ParallaxBackground& background, MiniGameNames gameName);
    engine::Task<> JumpHandler();
    engine::Task<> CrashHandler(bool isFront);
    engine::Task<> BoostHandler(RocketBooster& rocket);
    void CollectGift(RaspberryTreasureGift& gift) { OnGiftCollected.Raise(gift); }
    void CollectRocket(RocketBooster& rocket) { BoostHandler(rocket).Forget(); }
    void ActiveBoost(bool active);
    engine::Task<> PlayState(IRunnerState& state);

    bool Blocked() const { return blockReasons_ != 0; }
    bool IsBlockedBy(RunnerBlockReason reason) const { return (blockReasons_ & Bit(reason)) != 0; }
    void SetBlocked(RunnerBlockReason reason, bool blocked);
    // The game's own reason (stage changes, the end).
    void SetBlocked(bool blocked) { SetBlocked(RunnerBlockReason::Game, blocked); }
    void Stop() { SetBlocked(true); }
    void Resume() { SetBlocked(false); }
    bool IsFrontCrash() const { return isFrontCrash_; }
    bool IsCrash() const { return isCrash_; }
    bool IsBoost() const { return isBoost_; }
    void SetIsBoost(bool boost) { isBoost_ = boost; }
    IRunnerState* CurrentState() const { return currentState_; }
    MiniGameNames GameName() const { return gameName_; }
    IRandomGenerator* Random() const { return random_; }

    void PlayCrashFront() { PlayAnimation(crashFrontAnim); }
    void PlayCrushUp() { PlayAnimation(crashUpAnim); }
    void PlayJump1() { PlayAnimation(jump1Anim); }
    void PlayJump2() { PlayAnimation(jump2Anim); }
    void PlayJump3() { PlayAnimation(jump3Anim); }
    void PlayMove1() { PlayAnimation(move1Anim); }
    void PlayMove2() { PlayAnimation(move2Anim); }
    void PlayBooster() { PlayAnimation(moveBoosterAnim); }
    void PlayMoveStart() { PlayAnimation(moveStartAnim); }
    void PlayAnimation(const std::string& name);

    // The character's animation events.
    void Crush();
    void Apper();
    void Jump();
    void landing();
    void move_booster();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Event<> OnStand;
    engine::Event<> OnMove;
    engine::Event<RaspberryTreasureGift&> OnGiftCollected;

protected:
    void Awake() override;
    void Update() override;

private:
    static unsigned Bit(RunnerBlockReason reason) { return 1u << static_cast<unsigned>(reason); }
    bool TapCountsAsPlay() const;
    void Feedback(engine::HapticPreset preset, const char* sound, float volume);

    ISoundPlayer* audioService_ = nullptr;
    engine::IHaptics* haptics_ = nullptr;
    IRandomGenerator* random_ = nullptr;
    IRunnerState* currentState_ = nullptr;
    ObstaclesMover* obstaclesMover_ = nullptr;
    ParallaxBackground* background_ = nullptr;
    float targetPosX_ = -3.5f;
    float moveStartTime_ = 0.5f;
    MiniGameNames gameName_ = MiniGameNames::RaspberryTreasure;
    unsigned blockReasons_ = 1u << static_cast<unsigned>(RunnerBlockReason::SlideIn);
    bool isFrontCrash_ = false;
    bool isCrash_ = false;
    bool isBoost_ = false;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
